#pragma once
// Files the player keeps outside the game, where the platform lets them pick one: the save handed
// over as a file of their own (the browser: a download), and a file of theirs taken in to replace
// the save (the browser: an upload). A platform that has no such way passes none, and the game
// offers neither.
#include <string>

namespace engine {

class SaveFiles {
public:
    virtual ~SaveFiles() = default;
    // Hands `text` to the player as a file called `name`; false with `error` saying why when it
    // could not.
    virtual bool HandOver(const std::string& name, const std::string& text, std::string& error) = 0;
    // Asks the player for a file. Once they chose one, it waits where the game's next start finds
    // it, and the game starts again; nothing happens when they choose none. False with `error`
    // saying why when no file can be taken now.
    virtual bool AskForFile(std::string& error) = 0;
};

}  // namespace engine
