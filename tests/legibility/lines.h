// The lines of text on a screen, as the renderers draw them (a character an op), and the labels
// and point names among them.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "tests/legibility/check.h"

namespace legibility::lines {

// A row of text ops drawn one after the other, each next to where the last one's cells end (the
// renderers leave a little room between characters and raise some by a few units), none
// overlapping the last: a line of text, or a label.
struct Run {
  std::vector<size_t> ops;  // indices into the screen's ops, blanks among them
  std::string text;
};
// The runs of the screen's texts; `run_of` gets each op's run (-1 for an op that is no text).
std::vector<Run> runs_of(const std::vector<Op>& ops, std::vector<int>& run_of);
// The run's characters without its blanks.
std::string inked_text(const std::vector<Op>& ops, const Run& run);

// A text that draws nothing: empty, or a blank.
bool blank(const Op& op);
// A text's glyphs and place (to the nearest unit): a text with the same key as an earlier one
// is a pass over it.
std::string pass_key(const Op& op);

// A label: one letter, with a prime or a digit after it (A, b, A', P1).
bool is_label(const std::string& text);
// The points that a line of text names: each capital letter (with its prime, or a digit after
// it; not the P of a page, P164), and each small letter that stands alone (∠b, x = 30°; not
// the letters of "cm"). Full-width letters are their one-byte forms.
std::set<std::string> names_in(const std::string& text);
// The text cut to `most` characters, with "…" when it was longer.
std::string shorten(const std::string& text, size_t most = 20);

}  // namespace legibility::lines
