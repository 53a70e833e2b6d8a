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
    int score = 0;
};

inline constexpr SandboxPerson SANDBOX_PLAYER{"100", "Alex"};

// Spread over all the chapters, and thickest in the first.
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
});

} // namespace plumwick
