#include "platform/sound/Sound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <vector>

#include "platform/services/Clock.h"
#include "platform/services/Trace.h"

namespace platform::sound {

namespace {

// Every sound is mono; a mono device at this rate keeps a decoded three-minute track under 8 MB.
constexpr int DEVICE_RATE = 22050;
constexpr int DEVICE_CHANNELS = 1;
constexpr int FRAME_BYTES = 2 * DEVICE_CHANNELS;
// Two tracks cross-fading, the next one starting, and the effects.
constexpr int CHANNEL_COUNT = 8;

struct State {
    Mixer::Mode mode = Mixer::Mode::NotStarted;
    bool mixerOpen = false;  // samples can be decoded (also on the dummy driver)
    bool audioStarted = false;
    std::string searchPath;
    std::array<SoundChannel*, CHANNEL_COUNT> occupant{};
    std::vector<std::weak_ptr<SoundChannel>> running;
    std::uint64_t nextGeneration = 1;
};

State& state() {
    static State s;
    return s;
}

// Written by the audio thread, read on the main loop.
std::array<std::atomic<std::uint64_t>, CHANNEL_COUNT> playingGeneration{};
std::mutex doneMutex;
std::vector<std::pair<int, std::uint64_t>> doneQueue;
std::atomic<std::size_t> decodedTotal{0};
std::atomic<int> decodingsAlive{0};

void channelDone(int index) {
    if (index < 0 || index >= CHANNEL_COUNT) return;
    std::lock_guard<std::mutex> lock(doneMutex);
    doneQueue.emplace_back(index, playingGeneration[index].load());
}

std::string assetPath(const std::string& className) {
    const std::string& dir = state().searchPath;
    return (dir.empty() ? std::string(TOLVANE2_ASSET_DIR) + "/sounds" : dir) + "/" + className + ".ogg";
}

// Class names are identifiers: nothing that could leave the sounds folder.
bool validClassName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    return std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

std::uint64_t littleEndian(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// The length of an Ogg Vorbis stream in milliseconds from its headers: the sample rate of the
// identification header and the sample position of the last page. 0 when it is no such stream.
double oggLengthMs(const std::vector<unsigned char>& bytes) {
    static const unsigned char capture[] = {'O', 'g', 'g', 'S'};
    static const unsigned char ident[] = {1, 'v', 'o', 'r', 'b', 'i', 's'};
    if (bytes.size() < 58 || !std::equal(capture, capture + 4, bytes.begin())) return 0;
    auto id = std::search(bytes.begin(), bytes.begin() + std::min<std::size_t>(bytes.size(), 256), ident,
                          ident + 7);
    if (id == bytes.end() || std::distance(id, bytes.end()) < 16) return 0;
    const std::uint64_t rate = littleEndian(&*id + 12, 4);
    if (rate == 0) return 0;
    for (std::size_t at = bytes.size() - 14; at > 0; --at) {
        if (std::memcmp(&bytes[at], capture, 4) != 0) continue;
        const auto granule = static_cast<std::int64_t>(littleEndian(&bytes[at + 6], 8));
        return granule > 0 ? double(granule) * 1000.0 / double(rate) : 0;
    }
    return 0;
}

double nowMs() {
    return double(services::Clock::nowMs());
}

}  // namespace

// The decoded samples of one sound, made on a background step.
struct Decoding {
    std::future<Mix_Chunk*> job;
    Mix_Chunk* chunk = nullptr;
    bool done = false;
    std::string error;

    Decoding() { ++decodingsAlive; }
    Decoding(const Decoding&) = delete;
    Decoding& operator=(const Decoding&) = delete;

    bool poll() {
        if (done) return true;
        if (!job.valid()) return done = true;
        if (job.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
        take();
        return true;
    }
    void wait() {
        if (!done && job.valid()) take();
        done = true;
    }
    ~Decoding() {
        --decodingsAlive;
        wait();
        if (chunk) {
            decodedTotal -= chunk->alen;
            Mix_FreeChunk(chunk);
        }
    }

  private:
    void take() {
        chunk = job.get();
        done = true;
        if (!chunk) error = "the sound could not be decoded";
    }
};

// ---- Sound ----

Sound::Sound(std::string className, std::string path, double lengthMs, std::size_t bytes)
    : className_(std::move(className)), path_(std::move(path)), lengthMs_(lengthMs), bytes_(bytes) {}

void Sound::setSearchPath(const std::string& dir) {
    state().searchPath = dir;
}

Sound::Lookup Sound::fromClass(const std::string& className) {
    Mixer::start();
    if (!validClassName(className)) return {};
    const std::string path = assetPath(className);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return {};
    std::ifstream in(path, std::ios::binary);
    // Our longest track is well under this; a larger file is no sound of ours.
    constexpr std::size_t MAX_BYTES = 16u << 20;
    std::vector<unsigned char> bytes;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec || size > MAX_BYTES) return {nullptr, className + ": sound asset too large or unreadable"};
    bytes.resize(size);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size)))
        return {nullptr, className + ": sound asset unreadable"};
    const double length = oggLengthMs(bytes);
    if (length <= 0) return {nullptr, className + ": not an Ogg Vorbis sound"};
    return {std::shared_ptr<Sound>(new Sound(className, path, length, bytes.size())), ""};
}

std::shared_ptr<Decoding> Sound::decoding() {
    if (auto held = decoding_.lock()) return held;
    auto made = std::make_shared<Decoding>();
    if (state().mixerOpen) {
        made->job = std::async(std::launch::async, [path = path_]() -> Mix_Chunk* {
            SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
            Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
            if (chunk) decodedTotal += chunk->alen;
            return chunk;
        });
    } else {
        made->done = true;  // nothing to decode for: the channels run silently
    }
    decoding_ = made;
    return made;
}

Sound::Hold Sound::prepare() {
    return decoding();
}

bool Sound::ready() const {
    auto held = decoding_.lock();
    return held && held->poll();
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, double volume, std::string* error) {
    auto data = decoding();
    if (data->poll() && !data->error.empty()) {
        if (error) *error = className_ + ": " + data->error;
        return nullptr;
    }
    auto channel = std::shared_ptr<SoundChannel>(new SoundChannel());
    channel->data_ = data;
    channel->lengthMs_ = lengthMs_;
    channel->startMs_ = std::clamp(startMs, 0.0, lengthMs_);
    channel->startClock_ = services::Clock::nowMs();
    channel->volume_ = std::clamp(volume, 0.0, 1.0);
    if (state().mode == Mixer::Mode::Device) {
        channel->waiting_ = true;
        // Decoded ahead: it sounds at once (or, with every channel busy, runs unheard).
        if (data->poll()) {
            channel->startMixing();
            channel->waiting_ = false;
        }
    }
    state().running.push_back(channel);
    return channel;
}

// ---- SoundChannel ----

SoundChannel::~SoundChannel() {
    release();
}

double SoundChannel::position() const {
    if (finished_) return endedAt_;
    if (waiting_) return startMs_;
    return std::min(lengthMs_, startMs_ + (nowMs() - double(startClock_)));
}

bool SoundChannel::startMixing() {
    if (!data_ || !data_->chunk || mixIndex_ >= 0 || finished_) return false;
    auto& s = state();
    int index = -1;
    for (int i = 0; i < CHANNEL_COUNT; ++i) {
        if (!s.occupant[i]) {
            index = i;
            break;
        }
    }
    if (index < 0) return false;  // every channel busy: this one runs unheard
    const Uint32 offset =
        std::min<Uint32>(data_->chunk->alen, Uint32(startMs_ * DEVICE_RATE / 1000.0) * FRAME_BYTES);
    if (offset >= data_->chunk->alen) return false;
    Mix_Chunk* slice = Mix_QuickLoad_RAW(data_->chunk->abuf + offset, data_->chunk->alen - offset);
    if (!slice) return false;
    generation_ = s.nextGeneration++;
    playingGeneration[index] = generation_;
    Mix_Volume(index, int(std::lround(volume_ * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(index, slice, 0) < 0) {
        Mix_FreeChunk(slice);
        return false;
    }
    slice_ = slice;
    mixIndex_ = index;
    s.occupant[index] = this;
    // The position counts from the moment the mixer has it; the decoded samples give the true length.
    startClock_ = services::Clock::nowMs();
    lengthMs_ = std::max(startMs_, double(data_->chunk->alen / FRAME_BYTES) * 1000.0 / DEVICE_RATE);
    return true;
}

void SoundChannel::release() {
    if (mixIndex_ >= 0) {
        auto& s = state();
        if (s.mixerOpen) Mix_HaltChannel(mixIndex_);
        if (s.occupant[mixIndex_] == this) s.occupant[mixIndex_] = nullptr;
        mixIndex_ = -1;
    }
    if (slice_) {
        Mix_FreeChunk(static_cast<Mix_Chunk*>(slice_));
        slice_ = nullptr;
    }
    data_.reset();
}

void SoundChannel::stop() {
    if (finished_) return;
    endedAt_ = position();
    finished_ = true;
    release();
}

void SoundChannel::volume(double v) {
    volume_ = std::clamp(v, 0.0, 1.0);
    if (mixIndex_ >= 0) Mix_Volume(mixIndex_, int(std::lround(volume_ * MIX_MAX_VOLUME)));
}

// ---- Mixer ----

void Mixer::start() {
    auto& s = state();
    if (s.mode != Mode::NotStarted) return;
    s.mode = Mode::Silent;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        services::trace(std::string("Sound: no audio (") + SDL_GetError() + "); the game runs silently");
        return;
    }
    s.audioStarted = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    const std::string driverName = driver ? driver : "";
    if (Mix_OpenAudioDevice(DEVICE_RATE, AUDIO_S16SYS, DEVICE_CHANNELS, 1024, nullptr, 0) != 0) {
        services::trace(std::string("Sound: no audio device (") + Mix_GetError() +
                        "); the game runs silently");
        return;
    }
    s.mixerOpen = true;
    // The Ogg decoder may be a library of its own that the mixer loads on demand.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        services::trace(std::string("Sound: no Ogg Vorbis decoder (") + Mix_GetError() + ")");
    Mix_AllocateChannels(CHANNEL_COUNT);
    Mix_ChannelFinished(channelDone);
    if (driverName == "dummy") {
        services::trace("Sound: dummy audio driver; sounds run silently");
        return;
    }
    s.mode = Mode::Device;
}

Mixer::Mode Mixer::mode() {
    return state().mode;
}

void Mixer::pump() {
    auto& s = state();
    if (s.mode == Mode::NotStarted) return;
    std::vector<std::pair<int, std::uint64_t>> done;
    {
        std::lock_guard<std::mutex> lock(doneMutex);
        done.swap(doneQueue);
    }
    std::vector<std::shared_ptr<SoundChannel>> completed;
    for (auto [index, generation] : done) {
        SoundChannel* c = s.occupant[index];
        if (!c || c->generation_ != generation || c->finished_) continue;
        c->endedAt_ = c->lengthMs_;
        c->finished_ = true;
        s.occupant[index] = nullptr;
        c->mixIndex_ = -1;
    }
    std::vector<std::weak_ptr<SoundChannel>> still;
    for (auto& weak : s.running) {
        auto c = weak.lock();
        if (!c) continue;
        if (!c->finished_) {
            // Decoded since it was asked to play: it joins the mix now, from where it was to start. A
            // sound that failed to decode is over at once; one that finds no free channel runs unheard.
            if (c->waiting_ && c->data_ && c->data_->poll()) {
                c->waiting_ = false;
                if (!c->data_->chunk) {
                    c->endedAt_ = c->lengthMs_;
                    c->finished_ = true;
                } else if (!c->startMixing()) {
                    c->startClock_ = services::Clock::nowMs();
                }
            }
            // Silent, or never given to the mixer: the clock alone says when it is over.
            if (!c->waiting_ && c->mixIndex_ < 0 && c->position() >= c->lengthMs_) {
                c->endedAt_ = c->lengthMs_;
                c->finished_ = true;
            }
        }
        if (c->finished_) {
            // Stopped channels complete nothing; only those that played out do.
            if (c->endedAt_ >= c->lengthMs_) completed.push_back(c);
            c->release();
            continue;
        }
        still.push_back(weak);
    }
    s.running.swap(still);
    for (auto& c : completed) {
        if (c->onComplete_) c->onComplete_();
    }
}

void Mixer::shutdown() {
    auto& s = state();
    for (auto& weak : s.running) {
        if (auto c = weak.lock()) c->release();
    }
    s.running.clear();
    if (s.mixerOpen) {
        Mix_HaltChannel(-1);
        Mix_ChannelFinished(nullptr);
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (s.audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.occupant.fill(nullptr);
    s.mixerOpen = false;
    s.audioStarted = false;
    s.mode = Mode::NotStarted;
    std::lock_guard<std::mutex> lock(doneMutex);
    doneQueue.clear();
}

int Mixer::channelsPlaying() {
    int n = 0;
    for (auto& weak : state().running) {
        auto c = weak.lock();
        if (c && !c->finished()) ++n;
    }
    return n;
}

std::size_t Mixer::decodedBytes() {
    return decodedTotal.load();
}

int Mixer::soundsHeld() {
    return decodingsAlive.load();
}

}  // namespace platform::sound
