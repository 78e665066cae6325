/*
 * Plays Ogg sounds through OpenAL, decoding them with libsndfile on other threads. Clips of the
 * same path share one data object, and a source starts once its buffer is ready, which is tried at
 * construction and again in is_playing. The device and context are shared by the whole file, and a
 * clip is decoded only if the context exists when it is loaded. Without a context, clips and
 * sources make no OpenAL calls, and sources keep time by the game clock.
 */
#include "engine/audio.h"

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/resources.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <QBuffer>
#include <sndfile.hh>

#include <algorithm>
#include <future>
#include <map>
#include <vector>

namespace engine {
namespace {

constexpr int loopback_rate = 44100;

ALCdevice* s_device = nullptr;
ALCcontext* s_context = nullptr;

// An Ogg resource opened for libsndfile.
class sound_file {
public:
    explicit sound_file(const std::string& bytes)
    {
        m_bytes.setData(QByteArray::fromStdString(bytes));
        m_bytes.open(QIODevice::ReadOnly);
        handle = SndfileHandle(m_io, &m_bytes);
    }

    std::vector<short> decode()
    {
        // Read as floats: the decoder's own conversion wraps around on a sample just above full scale.
        std::vector<short> samples;
        samples.reserve(handle.frames() * handle.channels());
        float block[4096];
        while (const sf_count_t count = handle.read(block, std::size(block))) {
            // Clamping comes before the cast, since 1.5 times full scale would not fit a short: it
            // gives 32767, and -1 gives -32767.
            for (sf_count_t i = 0; i < count; ++i)
                samples.push_back(static_cast<short>(std::clamp(block[i], -1.0f, 1.0f) * INT16_MAX));
        }
        return samples;
    }

private:
    static QBuffer& buffer(void* user) { return *static_cast<QBuffer*>(user); }

    static sf_count_t seek(sf_count_t offset, int whence, void* user)
    {
        QBuffer& bytes = buffer(user);
        const qint64 origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? bytes.pos() : bytes.size();
        bytes.seek(std::clamp<qint64>(origin + offset, 0, bytes.size()));
        return bytes.pos();
    }

    QBuffer m_bytes;
    SF_VIRTUAL_IO m_io{
        .get_filelen = [](void* user) -> sf_count_t { return buffer(user).size(); },
        .seek = seek,
        .read = [](void* into, sf_count_t count, void* user) -> sf_count_t {
            return buffer(user).read(static_cast<char*>(into), count);
        },
        .tell = [](void* user) -> sf_count_t { return buffer(user).pos(); },
    };

public:
    // Declared last, so that it is destroyed before the buffer that its callbacks read.
    SndfileHandle handle;
};

} // namespace

struct audio_clip::data {
    explicit data(const std::string& bytes)
    {
        auto file = std::make_shared<sound_file>(bytes);
        // A file that did not open reports a rate of 0, which must not become the divisor below.
        rate = std::max(1, file->handle.samplerate());
        stereo = file->handle.channels() == 2;
        length = static_cast<double>(file->handle.frames()) / rate;
        if (s_context)
            samples = std::async(std::launch::async, [file] { return file->decode(); });
    }

    ~data()
    {
        if (buffer && s_context)
            alDeleteBuffers(1, &buffer);
    }

    // 0 until the samples are decoded. A virtual clock waits for them, so that its runs repeat.
    ALuint ready_buffer()
    {
        // get() empties the future, so the upload happens once. After that, or for a clip loaded
        // without a context, valid() is false and the buffer is returned as it stands.
        if (samples.valid() && (clock::is_virtual() || samples.wait_for(ticks(0)) == std::future_status::ready)) {
            const std::vector<short> decoded = samples.get();
            alGenBuffers(1, &buffer);
            alBufferData(buffer, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, decoded.data(),
                         static_cast<ALsizei>(decoded.size() * sizeof(short)), rate);
        }
        return buffer;
    }

    int rate;
    bool stereo;
    double length;
    std::future<std::vector<short>> samples;
    ALuint buffer = 0;
};

audio_clip::audio_clip(const std::string& path)
{
    // Weak entries let a sound be freed with its last clip; a later request for the path reads it
    // again.
    static std::map<std::string, std::weak_ptr<data>> loaded;
    m_data = loaded[path].lock();
    if (m_data)
        return;
    if (const auto bytes = resources::read(path + ".ogg"))
        loaded[path] = m_data = std::make_shared<data>(*bytes);
    else
        log::problem("missing sound " + path);
}

// A missing clip counts as stopped from the start, which keeps begin_when_decoded and is_playing
// from reaching through a null m_data.
audio_source::audio_source(audio_clip clip, bool loop, float volume)
    : m_clip(std::move(clip)), m_loop(loop), m_volume(volume), m_started_at(clock::game_time()), m_stopped(!m_clip)
{
    begin_when_decoded();
}

// The source is deleted before m_clip is released, since OpenAL refuses to delete a buffer that a
// source still uses.
audio_source::~audio_source()
{
    stop();
}

void audio_source::begin_when_decoded()
{
    if (m_stopped || m_source || !s_context || !m_clip.m_data->ready_buffer())
        return;
    alGenSources(1, &m_source);
    alSourcei(m_source, AL_BUFFER, static_cast<ALint>(m_clip.m_data->buffer));
    alSourcei(m_source, AL_LOOPING, m_loop);
    alSourcef(m_source, AL_GAIN, m_volume);
    alSourcePlay(m_source);
}

void audio_source::set_volume(float volume)
{
    // Kept even while there is no source, so that begin_when_decoded can apply it later.
    m_volume = volume;
    if (m_source && s_context)
        alSourcef(m_source, AL_GAIN, volume);
}

void audio_source::stop()
{
    m_stopped = true;
    if (m_source && s_context)
        alDeleteSources(1, &m_source);
    m_source = 0;
}

bool audio_source::is_playing()
{
    begin_when_decoded();
    if (m_source && s_context) {
        ALint state = AL_STOPPED;
        alGetSourcei(m_source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }
    // With no source the clip's length decides: one of 2.5 s that started at 10 s plays until 12.5
    // s.
    return !m_stopped && (m_loop || clock::game_time() < m_started_at + m_clip.m_data->length);
}

audio_device::audio_device(kind wanted)
{
    // Mono floats, so that mix gets one float per frame.
    static constexpr ALCint loopback_format[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, loopback_rate, 0};
    const bool loopback = wanted == kind::loopback;
    s_device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    s_context = s_device ? alcCreateContext(s_device, loopback ? loopback_format : nullptr) : nullptr;
    if (s_context)
        alcMakeContextCurrent(s_context);
    else
        log::warning("There is no sound device; the game runs silent.");
}

audio_device::~audio_device()
{
    // The context must stop being current before it is destroyed, and must be destroyed before its
    // device is closed. Both pointers become null, so that clips and sources destroyed later skip
    // their OpenAL calls.
    alcMakeContextCurrent(nullptr);
    if (s_context)
        alcDestroyContext(std::exchange(s_context, nullptr));
    if (s_device)
        alcCloseDevice(std::exchange(s_device, nullptr));
}

float audio_device::mix(double seconds)
{
    // Needs a device of the loopback kind. Half a second gives 22050 samples.
    std::vector<float> samples(static_cast<std::size_t>(seconds * loopback_rate));
    alcRenderSamplesSOFT(s_device, samples.data(), static_cast<ALCsizei>(samples.size()));
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

} // namespace engine
