#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace plumwick {

class Picture;

// Somebody on the sandbox's social network.
struct SandboxPerson {
    // The address of a packed file (data/pictures.xml).
    std::string pictureAddress() const;
    std::shared_ptr<const Picture> picture() const;

    std::string_view id;
    std::string_view name;
    // 0 for somebody who does not play.
    int score = 0;
};

inline constexpr SandboxPerson SANDBOX_PLAYER{"100", "Alex"};

// A dozen who play, spread over all the chapters, and enough others to make a list of friends scroll.
inline constexpr auto SANDBOX_FRIENDS = std::to_array<SandboxPerson>({
    {"101", "Amara", 3},
    {"102", "Bruno", 6},
    {"103", "Chloé", 6},
    {"104", "Dev", 9},
    {"105", "Elif", 13},
    {"106", "Finn", 18},
    {"107", "Giulia", 24},
    {"108", "Hiro", 33},
    {"109", "Inés", 41},
    {"110", "Jürgen", 52},
    {"111", "Kofi", 67},
    {"112", "Lena", 83},
    {"113", "Maya"},
    {"114", "Noah"},
    {"115", "Olga"},
    {"116", "Pablo"},
});

} // namespace plumwick
