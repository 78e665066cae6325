#pragma once

#include <memory>
#include <string>

namespace engine {

// A sound resource, named by its path without extension. It is decoded in the background and shared by its copies.
class audio_clip {
public:
    audio_clip() = default;
    explicit audio_clip(const std::string& path);

    explicit operator bool() const { return m_data != nullptr; }
    friend bool operator==(const audio_clip&, const audio_clip&) = default;

private:
    friend class audio_source;
    struct data;

    std::shared_ptr<data> m_data;
};

// One playing of a clip, from its construction until it ends or is stopped. Without a device it runs silent.
class audio_source {
public:
    audio_source(audio_clip clip, bool loop, float volume);
    audio_source(const audio_source&) = delete;
    audio_source& operator=(const audio_source&) = delete;
    ~audio_source();

    const audio_clip& clip() const { return m_clip; }
    float volume() const { return m_volume; }
    void set_volume(float volume);
    void stop();

    // Also begins the sound of a clip that was still being decoded, so ask every frame.
    bool is_playing();

private:
    void begin_when_decoded();

    audio_clip m_clip;
    bool m_loop;
    float m_volume;
    double m_started_at;
    bool m_stopped = false;
    unsigned m_source = 0;
};

// The output that sources play on while this object lives.
class audio_device {
public:
    // A loopback device plays nothing aloud; `mix` takes its output.
    enum class kind { speakers, loopback };

    explicit audio_device(kind wanted);
    audio_device(const audio_device&) = delete;
    audio_device& operator=(const audio_device&) = delete;
    ~audio_device();

    // Mixes the next seconds of a loopback device and returns the loudest sample, from 0 to 1.
    float mix(double seconds);
};

} // namespace engine
