# Shared by the scripts: find the repository, install missing Debian packages.
# shellcheck shell=bash
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export ROOT

# Prints the packages of scripts/deps (plus any given) that are not installed.
missing_packages() {
  local pkg status
  for pkg in $(grep -v '^\s*#' "$ROOT/scripts/deps" | grep -v '^\s*$') "$@"; do
    status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
    case "$status" in
      *"install ok installed"*) ;;
      *) echo "$pkg" ;;
    esac
  done
}

# Installs what is missing, as root through apt-get; otherwise says what and how, and stops.
ensure_packages() {
  local missing
  missing=$(missing_packages "$@" | tr '\n' ' ')
  [ -z "${missing// /}" ] && return 0
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    echo "Installing missing packages: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    # shellcheck disable=SC2086
    apt-get install -y -qq --no-install-recommends $missing
  else
    echo "These Debian packages are missing: $missing" >&2
    echo "Install them with:  sudo apt-get install $missing" >&2
    echo "then run this command again." >&2
    exit 1
  fi
}

jobs_count() {
  nproc 2>/dev/null || echo 4
}
