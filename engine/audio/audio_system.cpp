#include "engine/audio/audio_system.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/vorbis_decoder.h"
#include "engine/audio/wav_decoder.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/resources/asset_reader.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
bool EndsWith(const std::string& s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
} // namespace

AudioSystem::AudioSystem(Runtime& runtime) : runtime_(runtime) { mixer_.SetStreaming(false); }

AudioSystem::~AudioSystem() { mixer_.StopAll(); }

std::shared_ptr<AudioClip> AudioSystem::DecodeClip(std::string_view bytes, const std::string& name,
                                                   std::string& error) {
    if (bytes.substr(0, 4) == "RIFF") return WavDecoder::Decode(bytes, name, error);
    if (bytes.substr(0, 4) == "OggS") return VorbisDecoder::Decode(bytes, name, error);
    error = "neither a WAV nor an Ogg Vorbis file";
    return nullptr;
}

std::shared_ptr<const AudioClip> AudioSystem::LoadClip(const std::string& resourcePath) {
    if (auto it = clips_.find(resourcePath); it != clips_.end()) return it->second;
    std::shared_ptr<const AudioClip> clip;
    const AssetReader* reader = runtime_.resources().reader();
    std::string problem = "not found";
    if (!reader) problem = "no content to read from";
    if (reader && !resourcePath.empty()) {
        std::vector<std::string> files;
        if (EndsWith(resourcePath, ".wav") || EndsWith(resourcePath, ".ogg")) {
            files.push_back(resourcePath);
        } else {
            files = {resourcePath + ".wav", resourcePath + ".ogg"};
        }
        for (const std::string& file : files) {
            std::string error;
            auto bytes = reader->ReadAsset(file, &error);
            if (!bytes) continue;
            clip = LoadDecodedOrStreamed(*bytes, resourcePath, error);
            if (clip) break;
            problem = file + ": " + error;
        }
    }
    if (!clip) Log::Warning("sound " + resourcePath + " not loaded: " + problem);
    clips_.emplace(resourcePath, clip);
    return clip;
}

std::shared_ptr<AudioClip> AudioSystem::LoadDecodedOrStreamed(std::string& bytes, const std::string& name,
                                                               std::string& error) {
    if (bytes.substr(0, 4) != "OggS") return DecodeClip(bytes, name, error);
    // Only the headers are read here. Music streams as it plays; a short effect is decoded once so
    // that it starts without a decoder, but only where a device will ever play it.
    auto encoded = std::make_shared<const std::string>(std::move(bytes));
    auto streamed = VorbisDecoder::OpenStreamed(encoded, name, error);
    if (!streamed || !deviceAttached_ || streamed->length() > kDecodedUpToSeconds) return streamed;
    if (decodeLater_) {
        waiting_.Add(streamed);
        return streamed;
    }
    return VorbisDecoder::Decode(*encoded, name, error);
}

void AudioSystem::AttachDevice(bool attached) {
    deviceAttached_ = attached;
    mixer_.SetStreaming(attached);
    pendingFrames_ = 0.0;
}

void AudioSystem::Add(AudioSource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioSystem::OnInput(Input& /*input*/) {
    // Components hear of the background through OnApplicationPause; systems look at the flag.
    if (runtime_.applicationPaused() != applicationPaused_) {
        applicationPaused_ = runtime_.applicationPaused();
        mixer_.SetPaused(applicationPaused_);
    }
    // The frame begins: without a device, the sound has played for as long as the last frame took.
    // Audio follows the real clock, not time scale: slow motion does not slow the music.
    if (!deviceAttached_ && !mixer_.paused()) {
        pendingFrames_ += static_cast<double>(runtime_.time().unscaledDeltaTime) * AudioClip::kSampleRate;
        const double whole = std::floor(pendingFrames_);
        pendingFrames_ -= whole;
        mixer_.Advance(static_cast<int>(whole));
    }
    for (const std::string& damaged : mixer_.Collect()) {
        Log::Warning("sound " + damaged + " stopped: the file is damaged");
    }
}

void AudioSystem::OnAnimationStep() {
    // After every update of the frame, so that a change made anywhere in it is heard at once.
    for (AudioSource* source : sources_) {
        if (source->voice_ == 0) continue;
        const VoiceSettings wanted = source->Settings();
        if (wanted.volume == source->sent_.volume && wanted.pitch == source->sent_.pitch &&
            wanted.loop == source->sent_.loop) {
            continue;
        }
        source->sent_ = wanted;
        mixer_.Update(source->voice_, wanted);
    }
}

void AudioSystem::OnComponentRemoved(Component* component) {
    auto it = std::find(sources_.begin(), sources_.end(), component);
    if (it == sources_.end()) return;
    mixer_.Stop((*it)->voice_);
    (*it)->voice_ = 0;
    (*it)->system_ = nullptr;
    sources_.erase(it);
}

} // namespace engine
