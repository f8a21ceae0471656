// A page starts no programs: Emscripten's C library declares posix_spawnp but has none. Starting
// one (the desktop's browser or mail program for a link) fails as a missing program does, and the
// callers' fallbacks (a log line, the text on the clipboard) take over.
#include <spawn.h>

#include <cerrno>

extern "C" int posix_spawnp(pid_t*, const char*, const posix_spawn_file_actions_t*,
                            const posix_spawnattr_t*, char* const[], char* const[]) {
    return ENOSYS;
}
