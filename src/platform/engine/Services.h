#pragma once
// What a scene reaches outside itself. Chosen when the scene is built, so a test swaps in fakes
// (memory store, virtual clock, recording log and audio) without touching game code.
namespace engine {

class Preferences;
class WallClock;
class Random;
class Log;
class Resources;
class Device;
class Audio;

struct Services {
    Preferences* prefs = nullptr;
    WallClock* clock = nullptr;
    Random* random = nullptr;
    Log* log = nullptr;
    Resources* resources = nullptr;
    Device* device = nullptr;
    Audio* audio = nullptr;
};

}  // namespace engine
