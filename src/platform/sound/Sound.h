#pragma once
// Sound playback: sounds made by class name from assets/sounds (<Class>.ogg), played once on a
// mixer channel that has a position, a volume, a stop and a completion delivered on the main loop.
// Each channel mixes on its own, so two tracks can sound at once at their own volumes.
//
// A sound decodes on a background step when first prepared (or played), and its samples stay in
// memory only while something holds them: a preparing owner or a playing channel. The audio device
// never calls back into the game: its "finished" notes wait in a queue that pump() drains.
//
// Without an audio device, and on SDL's dummy driver, channels run silently: their position follows
// the clock and they finish when it passes their end, so the game's logic goes on unheard. That is
// said once in the trace.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform::sound {

class SoundChannel;
struct Decoding;

class Sound : public std::enable_shared_from_this<Sound> {
  public:
    struct Lookup {
        std::shared_ptr<Sound> sound;  // none when there is no such class, or it cannot be read
        std::string error;             // why an existing asset cannot be read; empty otherwise
    };
    // The sound of the class name; its asset is read (not decoded) here.
    static Lookup fromClass(const std::string& className);

    const std::string& className() const { return className_; }
    // Length in milliseconds, as the asset says.
    double length() const { return lengthMs_; }
    // The program is loaded whole: both are the asset's size.
    std::size_t bytesLoaded() const { return bytes_; }
    std::size_t bytesTotal() const { return bytes_; }

    // Starts decoding when nothing holds the samples yet; the samples stay while the hold lives.
    using Hold = std::shared_ptr<const void>;
    Hold prepare();
    // True once decoding has finished (or is not needed, without a device).
    bool ready() const;

    // Plays the sound once from `startMs` at the volume (0 to 1). None when it cannot start, with
    // the reason in `error`. On a device, a sound still decoding waits at its start position and
    // joins the mix once decoded.
    std::shared_ptr<SoundChannel> play(double startMs = 0, double volume = 1, std::string* error = nullptr);

    // Where assets are looked up; an empty path restores assets/sounds. Tests point it elsewhere.
    static void setSearchPath(const std::string& dir);

  private:
    Sound(std::string className, std::string path, double lengthMs, std::size_t bytes);
    std::shared_ptr<Decoding> decoding();

    std::string className_;
    std::string path_;
    double lengthMs_;
    std::size_t bytes_;
    std::weak_ptr<Decoding> decoding_;
};

class SoundChannel {
  public:
    ~SoundChannel();
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    // Milliseconds into the sound; the sound's length once it has played out.
    double position() const;
    // Ends the sound at once; the completion is not sent for a stop.
    void stop();
    void volume(double v);
    double volume() const { return volume_; }
    // True once the sound has reached its end (as the mixer reports it) or was stopped.
    bool finished() const { return finished_; }
    // Called from pump() when the sound reaches its end.
    void onComplete(std::function<void()> fn) { onComplete_ = std::move(fn); }

  private:
    friend class Sound;
    friend class Mixer;
    SoundChannel() = default;
    bool startMixing();
    void release();

    std::shared_ptr<Decoding> data_;
    double lengthMs_ = 0;
    double startMs_ = 0;
    std::int64_t startClock_ = 0;
    double endedAt_ = 0;
    double volume_ = 1;
    bool finished_ = false;
    bool waiting_ = false;  // on a device, until the samples have been handed to the mixer
    int mixIndex_ = -1;
    std::uint64_t generation_ = 0;
    void* slice_ = nullptr;  // the part of the samples given to the mixer
    std::function<void()> onComplete_;
};

class Mixer {
  public:
    enum class Mode { NotStarted, Device, Silent };
    // Opens the audio device on first use; never fails (a machine without sound runs silently).
    static void start();
    static Mode mode();
    // Delivers the completions of channels that reached their end; the host loop calls it.
    static void pump();
    // Halts every channel and closes the device (at the end of the program).
    static void shutdown();

    // Channels that are sounding (or, silently, running) now.
    static int channelsPlaying();
    // Decoded sample memory held now, in bytes, and the number of sounds whose samples are held
    // (decoded or decoding).
    static std::size_t decodedBytes();
    static int soundsHeld();
};

}  // namespace platform::sound
