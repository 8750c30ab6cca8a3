#include "tests/legibility/tours.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "platform/render.h"
#include "platform/runtime.h"
#include "tests/legibility/check.h"
#include "tests/support/harness.h"

namespace legibility {

namespace {

namespace fs = std::filesystem;

const std::string kTableDir = COURSEWARE_LEGIBILITY_DIR;
const std::string kSeparator = " | ";

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// The keys of a script as it writes them: "{enter}" is one key, as is each character.
std::vector<std::string> script_keys(const std::string& script) {
  std::vector<std::string> keys;
  for (size_t i = 0; i < script.size();) {
    size_t n = 1;
    if (script[i] == '{') {
      n = script.find('}', i) - i + 1;
    } else {
      const auto c = static_cast<unsigned char>(script[i]);
      n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    }
    keys.push_back(script.substr(i, n));
    i += n;
  }
  return keys;
}

struct Line {
  std::string walk, keys, kind, what, reason;
  std::string id() const {
    return walk + kSeparator + keys + kSeparator + kind + kSeparator + what;
  }
  std::string text() const { return id() + kSeparator + reason; }
};

// The lines of a table; `bad` gets the lines that are no table line.
std::vector<Line> read_table(const std::string& path, std::vector<std::string>& bad) {
  std::vector<Line> lines;
  std::ifstream in(path);
  std::string s;
  while (std::getline(in, s)) {
    if (s.empty() || s[0] == '#') continue;
    std::vector<std::string> f;
    size_t from = 0;
    for (int k = 0; k < 4; ++k) {
      const size_t at = s.find(kSeparator, from);
      if (at == std::string::npos) break;
      f.push_back(s.substr(from, at - from));
      from = at + kSeparator.size();
    }
    if (f.size() < 4) {
      bad.push_back(s);
      continue;
    }
    lines.push_back({f[0], f[1], f[2], f[3], s.substr(from)});
  }
  return lines;
}

const char* const kTableHead =
    "# The legibility findings of the tours that stay, one a line (see tests/legibility/tours.h):\n"
    "# walk | keys read before the screen | kind | what the check saw | why it stays\n";

void write_table(const std::string& path, const std::vector<Line>& lines) {
  std::ofstream out(path);
  out << kTableHead;
  for (const Line& l : lines) out << l.text() << "\n";
}

std::string file_name(const std::string& s) {
  std::string out;
  for (unsigned char c : s)
    out += std::isalnum(c) || c >= 0x80 || c == '-' ? static_cast<char>(c) : '_';
  return out;
}

// The screen as a PNG with the findings marked: their ink in red (a little enlarged, to be
// seen), the boxes of what they concern in magenta, each numbered as its line in the .txt.
void write_shot(const std::string& path, const std::vector<Op>& ops,
                const std::vector<const Finding*>& findings) {
  platform::DisplayList list;
  for (const Op& op : ops) list.add(op);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1440, 900);
  platform::render_list(s, platform::View{}, list);
  cairo_t* cr = cairo_create(s);
  cairo_set_font_size(cr, 14);
  int number = 0;
  for (const Finding* f : findings) {
    ++number;
    cairo_set_source_rgb(cr, 1, 0, 0);
    for (const Mark& m : f->ink)
      cairo_rectangle(cr, m.x0 - 0.5, m.y0 - 0.5, m.x1 - m.x0 + 1, m.y1 - m.y0 + 1);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 0, 1, 0.85);
    cairo_set_line_width(cr, 1.5);
    for (const Mark& m : f->of) {
      if ((m.x1 - m.x0) * (m.y1 - m.y0) > 20000) continue;  // a large figure: its ink says it
      cairo_rectangle(cr, m.x0 - 1.5, m.y0 - 1.5, m.x1 - m.x0 + 3, m.y1 - m.y0 + 3);
      cairo_stroke(cr);
    }
    if (!f->of.empty()) {
      cairo_move_to(cr, f->of[0].x0 - 12, f->of[0].y0 + 2);
      cairo_show_text(cr, std::to_string(number).c_str());
    }
  }
  cairo_destroy(cr);
  fs::create_directories(fs::path(path).parent_path());
  cairo_surface_write_to_png(s, path.c_str());
  cairo_surface_destroy(s);
}

// A finding as a walk knows it: its kind and words, without the line that names a label (a
// label stays the same finding whichever line of the screen names it).
std::string finding_id(const Finding& f) {
  std::string what = f.what;
  const std::string naming = ", named by \"";
  if (size_t at = what.find(naming); at != std::string::npos) {
    const size_t end = what.find('"', at + naming.size());
    what.erase(at, end == std::string::npos ? std::string::npos : end + 1 - at);
  }
  return std::string(kind_name(f.kind)) + kSeparator + what;
}

// The same without the places in it (" at 100,200", " from 1,2 to 3,4", " about 5,6 radius
// 7"): a finding on the next screen that reads the same but for its places is the same finding
// moved (a label that turns with its figure).
std::string unplaced(std::string id) {
  for (const char* word : {" at ", " from ", " to ", " about ", " radius "}) {
    const std::string w = word;
    for (size_t at = id.find(w); at != std::string::npos; at = id.find(w, at + 1)) {
      size_t end = at + w.size();
      while (end < id.size() && (std::isdigit(static_cast<unsigned char>(id[end])) ||
                                 id[end] == '-' || id[end] == ','))
        ++end;
      if (end > at + w.size()) id.erase(at, end - at);
    }
  }
  return id;
}

// Every finding of one walk, each where it first shows: the same finding on later screens of
// the walk (however often it comes and goes), or moved on the next screen, is the same line.
std::vector<Line> walk_findings(const cw::Program& program, const WalkRun& walk, int seed,
                                Checker& checker, const std::string& shots) {
  harness::Run run = harness::run_program(program, walk.keys, seed);
  EXPECT_EQ(run.status, 0) << walk.name << ": the walk does not end the program";
  std::vector<Line> lines;
  std::map<std::string, size_t> line_of;  // a finding (finding_id), its line
  std::map<std::string, size_t> last;     // the findings of the last screen, and their lines
  std::map<size_t, int> passes;           // a line's most passes of a text over itself
  platform::DisplayList list;
  std::vector<Op> unkept;
  size_t keys = 0;
  checker.reset();
  for (const platform::Event& e : run.log) {
    if (e.type == platform::Event::Draw) {
      if (!list.add(e.op) && !e.op.measure) unkept.push_back(e.op);
      continue;
    }
    if (e.type == platform::Event::Clear) {
      list.clear();
      unkept.clear();
      continue;
    }
    const std::vector<Finding> found = checker.check(list.ops(), unkept);
    std::set<std::string> now;
    for (const Finding& f : found) now.insert(finding_id(f));
    // The findings of the last screen that are gone from their places: each may have moved.
    std::multimap<std::string, size_t> gone;
    for (const auto& [id, line] : last)
      if (!now.count(id)) gone.emplace(unplaced(id), line);
    std::map<std::string, size_t> shown;
    std::vector<const Finding*> fresh;
    for (const Finding& f : found) {
      const std::string id = finding_id(f);
      auto it = line_of.find(id);
      if (it == line_of.end()) {
        auto was = gone.find(unplaced(id));
        if (was != gone.end()) {
          it = line_of.emplace(id, was->second).first;
          gone.erase(was);
        } else {
          it = line_of.emplace(id, lines.size()).first;
          fresh.push_back(&f);
          lines.push_back(
              {walk.name, keys_read(walk.keys, keys), kind_name(f.kind), f.what, "unreviewed"});
        }
      }
      shown.emplace(id, it->second);
      if (f.passes) passes[it->second] = std::max(passes[it->second], f.passes);
    }
    last = std::move(shown);
    if (!shots.empty() && !fresh.empty()) {
      const std::string base = shots + "/" + file_name(program.name) + "/" + file_name(walk.name) +
                               "/" + std::to_string(keys);
      write_shot(base + ".png", list.ops(), fresh);
      std::ofstream txt(base + ".txt");
      for (size_t i = lines.size() - fresh.size(); i < lines.size(); ++i)
        txt << lines[i].text() << "\n";
    }
    ++keys;
  }
  for (auto [i, n] : passes) lines[i].what += " (at most " + std::to_string(n) + " passes)";
  return lines;
}

}  // namespace

std::string keys_read(const std::string& script, size_t n) {
  const std::vector<std::string> keys = script_keys(script);
  n = std::min(n, keys.size());
  if (n == 0) return "start";
  std::string all;
  for (size_t i = 0; i < n; ++i) all += keys[i];
  if (all.size() <= 40) return all;
  std::string tail;
  for (size_t i = n; i-- > 0 && tail.size() + keys[i].size() <= 30;) tail = keys[i] + tail;
  return "[" + std::to_string(n) + "] …" + tail;
}

void expect_legible(const cw::Program& program, const std::vector<WalkRun>& walks, int seed,
                    const std::string& table) {
  const std::string only = env("COURSEWARE_LEGIBILITY_WALK");
  const std::string shots = env("COURSEWARE_LEGIBILITY_SHOTS");
  const std::string path = kTableDir + "/" + table;
  std::vector<std::string> bad;
  const std::vector<Line> listed = read_table(path, bad);
  for (const std::string& b : bad) ADD_FAILURE() << path << ": not a table line: " << b;

  const auto start = std::chrono::steady_clock::now();
  Checker checker;
  std::vector<Line> found;
  std::set<std::string> walked;
  for (const WalkRun& w : walks) {
    if (!only.empty() && w.name.find(only) == std::string::npos) continue;
    walked.insert(w.name);
    for (Line& l : walk_findings(program, w, seed, checker, shots)) found.push_back(std::move(l));
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  std::map<std::string, const Line*> by_id;
  for (const Line& l : listed) by_id.emplace(l.id(), &l);
  std::set<std::string> seen;
  std::vector<const Line*> missing;
  std::map<std::string, int> kinds;
  for (const Line& f : found) {
    if (!seen.insert(f.id()).second) continue;
    ++kinds[f.kind];
    if (!by_id.count(f.id())) missing.push_back(&f);
  }
  std::vector<const Line*> stale;
  for (const Line& l : listed)
    if (walked.count(l.walk) && !seen.count(l.id())) stale.push_back(&l);

  std::printf("%s: %zu findings in %.1f s:", program.name, seen.size(), seconds);
  for (Kind k : kKinds) std::printf(" %s %d;", kind_name(k), kinds[kind_name(k)]);
  std::printf("\n");

  if (env("COURSEWARE_LEGIBILITY_WRITE") == "1") {
    std::vector<Line> out;
    std::set<std::string> written;
    for (const Line& l : listed)  // the lines of the walks not run stay as they are
      if (!walked.count(l.walk)) out.push_back(l), written.insert(l.id());
    for (Line f : found) {
      if (!written.insert(f.id()).second) continue;
      if (auto it = by_id.find(f.id()); it != by_id.end()) f.reason = it->second->reason;
      out.push_back(f);
    }
    write_table(path, out);
    std::printf("%s: written, %zu lines\n", path.c_str(), out.size());
    return;
  }

  auto fail = [&](const std::vector<const Line*>& lines, const std::string& what) {
    if (lines.empty()) return;
    std::ostringstream m;
    m << program.name << ": " << lines.size() << " " << what << ":\n";
    for (const Line* l : lines) m << l->text() << "\n";
    ADD_FAILURE() << m.str();
  };
  fail(missing, "findings that " + path +
                    " does not hold; mend them, or add these lines with the reason they stay");
  fail(stale, "lines of " + path + " that no finding matches any more; remove them");
  // A line stays only with the reason a reviewer gave it.
  std::vector<const Line*> unreasoned;
  for (const Line& l : listed)
    if (l.reason.empty() || l.reason == "unreviewed") unreasoned.push_back(&l);
  fail(unreasoned, "lines of " + path +
                       " that give no reason why they stay; mend the finding, "
                       "or say why it stays");
}

}  // namespace legibility
