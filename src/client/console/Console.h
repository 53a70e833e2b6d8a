#pragma once

#include "framework/debug/DebugConsole.h"

namespace plumwick {

// The game's console (docs/console.md): the framework's, with time stamps, a second opening key and commands
// that grant resources, unlock the map, force the outcome of a level and try the error paths.
class Console : public DebugConsole {
public:
    Console();

    void init(Container* container, std::string_view layerName) override;

protected:
    // Insert, or Ctrl+Shift+1 for keyboards without that key.
    void keyPressOnStage(const KeyEvent& key) override;

private:
    // With fewer arguments than it needs, the command only logs an error.
    void addCommand(std::string_view name, std::size_t argumentsNeeded,
                    std::function<void(const Words&)> command);
    void registerProgressCommands();
    void registerLevelCommands();
    void registerToolCommands();
};

} // namespace plumwick
