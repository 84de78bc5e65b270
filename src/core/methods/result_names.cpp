/*
 * Turns the headings and quantities of result pages into ASCII keys. Text is first folded to
 * ASCII, headings then lose the words that name no calibration, and what is left is split into
 * words joined by underscores. Folding must come first, since any byte that is not an ASCII letter
 * or digit ends a word.
 */
#include "core/methods/result_names.hpp"

#include <array>
#include <utility>

namespace korvane {
namespace {

// The letters of the headings and quantities that are not ASCII, as ASCII.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> foldings{{
    {"å", "a"},
    {"ä", "a"},
    {"ö", "o"},
    {"ü", "u"},
    {"é", "e"},
    {"è", "e"},
    {"ï", "i"},
    {"τ", "tau"},
    {"#", " number "},
}};

// Words that name no calibration.
constexpr std::array<std::string_view, 4> dropped{"'s model", "'s", " et al.", " &"};

// Compares bytes, so a two-byte letter such as "ö" is matched and skipped whole. A letter outside
// the table is copied byte by byte and later acts as a gap between words.
std::string folded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    bool replaced = false;
    for (const auto& [from, to] : foldings) {
      if (text.substr(i, from.size()) == from) {
        out += to;
        i += from.size();
        replaced = true;
        break;
      }
    }
    if (!replaced) {
      out += text[i++];
    }
  }
  return out;
}

std::string withoutDroppedWords(std::string text) {
  // "'s model" is tried before "'s"; the other way round, "'s" would go first and leave "model" in
  // the key.
  for (std::string_view word : dropped) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at)) {
      text.erase(at, word.size());
    }
  }
  return text;
}

bool isWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Runs of letters and digits joined by single underscores.
std::string words(std::string_view text, bool lowerCase) {
  std::string out;
  bool gap = false;
  for (char c : text) {
    if (!isWordCharacter(c)) {
      // A gap is only remembered, and only once something has been written, so a key neither
      // starts nor ends with an underscore: "(1976)" gives "1976".
      gap = !out.empty();
      continue;
    }
    if (gap) {
      out += '_';
      gap = false;
    }
    out += lowerCase && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return out;
}

}  // namespace

std::string calibrationKey(std::string_view heading) {
  return words(withoutDroppedWords(folded(heading)), true);
}

std::string quantityKey(std::string_view quantity, std::string_view condition) {
  std::string key = words(folded(quantity), false);
  if (!condition.empty()) {
    std::string at;
    // Spaces are removed so that "16 kbar" stays one word, "16kbar". Other signs still split: "1.5
    // kbar" becomes "1_5kbar". The condition is not folded, unlike the quantity.
    for (char c : condition) {
      if (c != ' ') {
        at += c;
      }
    }
    key += '_';
    key += words(at, false);
  }
  return key;
}

std::string resultKey(const ResultIdentity& identity) {
  const std::string calibration = calibrationKey(identity.calibration);
  const std::string quantity = quantityKey(identity.quantity, identity.condition);
  return calibration.empty() ? quantity : calibration + "." + quantity;
}

}  // namespace korvane
