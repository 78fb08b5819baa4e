#pragma once

#include <array>

// The bytes that the lines a scan looks at may end with: every byte, or a few bytes and,
// at once, every byte beyond ASCII. The byte searches look for line breaks after these.
struct LastBytes {
    static constexpr int MaxValues = 8;

    bool any = false;  // every line
    bool high = false; // every byte beyond ASCII
    int count = 0;     // and values[0, count)
    std::array<char, MaxValues> values{};

    static LastBytes every() { return {true}; }
    static LastBytes one(char b) { return {false, false, 1, {b}}; }
    bool has(char b) const {
        for (int k = 0; k < count; ++k)
            if (values[static_cast<size_t>(k)] == b)
                return true;
        return any || (high && static_cast<signed char>(b) < 0);
    }
    // Adds b; past MaxValues bytes, every byte.
    void add(char b) {
        if (static_cast<signed char>(b) < 0)
            high = true;
        else if (count < MaxValues)
            values[static_cast<size_t>(count++)] = b;
        else
            any = true;
    }
};
