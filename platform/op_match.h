// Which ops of a frame draw again what the frame took off the screen. A lesson step erases a
// large box and draws the figure again, most of it where it stood: an op added that draws
// exactly what a removed one drew, in the same order among the others, changes no pixel.
#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "platform/display_list.h"

namespace platform {

// Whether two ops draw the same pixels on any surface: the same kind, points, colours, pen and
// text. A flood fill is never the same as another: what it paints depends on the ops before it.
bool draws_the_same(const Op& a, const Op& b);

// The longest list of pairs (i, j), each i and each j larger than the last, of ops a[i] and b[j]
// that draw the same (Myers' difference: time about (a + b) times the ops left over). When more
// than `max_left` ops would be left over, fewer pairs come back (none, at worst): every pair
// given is right, the list is only shorter.
std::vector<std::pair<size_t, size_t>> match_ops(std::span<const Op* const> a,
                                                 std::span<const Op* const> b, size_t max_left);

}  // namespace platform
