// Keeps the support library non-empty; the helpers themselves live in headers.
#include "support/ScriptedRandom.h"
