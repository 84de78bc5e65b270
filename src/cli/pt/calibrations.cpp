/*
 * Turns the text that names a thermometer or barometer into the output columns that a P–T solution
 * can pair. ptCalibrations collects a method's columns that have a calibration heading, the unit
 * of the kind asked for and no fixed condition, and labels them. choosePtCalibrations splits the
 * text at its first colon, looks up the method, and then takes the whole list or has chooseNamed
 * pick one entry. Names are compared as keys made by calibrationKey, on both sides. A failed
 * choice leaves the chosen list as it was and explains itself in the error text.
 */
#include "cli/pt/calibrations.hpp"

#include <algorithm>

#include "cli/csv.hpp"
#include "cli/parse.hpp"
#include "core/methods/result_names.hpp"
#include "core/modern/methods/command_line_methods.hpp"

namespace korvane {
namespace {

// More than display text: givesKind compares column units with these strings, so a changed
// spelling here would drop columns from the lists of calibrations.
const char* unitOf(pt::Calibration kind) {
  return kind == pt::Calibration::thermometer ? "°C" : "kbar";
}

const char* quantityOf(pt::Calibration kind) {
  return kind == pt::Calibration::thermometer ? "temperature" : "pressure";
}

pt::Calibration otherKind(pt::Calibration kind) {
  return kind == pt::Calibration::thermometer ? pt::Calibration::barometer
                                              : pt::Calibration::thermometer;
}

// A value of the kind under a calibration's heading, at whatever condition.
bool givesKind(const OutputColumn& column, pt::Calibration kind) {
  return !column.calibration.empty() && column.unit == unitOf(kind);
}

// Runs of blanks as one blank.
std::string closedUp(std::string_view text) {
  std::string out;
  for (char c : trimmedBlanks(text)) {
    // A blank is kept unless the last character kept is one too, so "Harley   (1984)" becomes
    // "Harley (1984)". Tabs inside the text stay; only those at the ends are trimmed.
    if (c != ' ' || out.empty() || out.back() != ' ') {
      out += c;
    }
  }
  return out;
}

// What names are compared by: their words and numbers in lower case,
// without "&", "et al." and punctuation ("Newton & Perkins (1982)" and
// "newton_perkins_1982" are one name).
std::string comparable(std::string_view name) {
  return calibrationKey(name);
}

// The works a heading cites, "Perkins & Newton (1981); Newton & Perkins
// (1982)" citing two.
std::vector<std::string_view> citedWorks(std::string_view heading) {
  // The views point into the heading, so they are valid only as long as its text is.
  std::vector<std::string_view> works;
  std::size_t start = 0;
  while (start <= heading.size()) {
    // Without a further semicolon the search result is cut down to the heading's length. The last
    // work then runs to the end, and start moves one past the length, which ends the loop. An
    // empty heading gives one empty work.
    const std::size_t semicolon = std::min(heading.find(';', start), heading.size());
    works.push_back(trimmedBlanks(heading.substr(start, semicolon - start)));
    start = semicolon + 1;
  }
  return works;
}

// Compares headings exactly as the columns hold them, not by label or key, so the count stays
// right while ptCalibrations is still changing labels.
std::size_t countUnder(const std::vector<PtCalibration>& all, const std::string& heading) {
  return static_cast<std::size_t>(
      std::count_if(all.begin(), all.end(),
                    [&](const PtCalibration& c) { return c.column.calibration == heading; }));
}

// The wanted name must already be a key from comparable; only the heading's side is converted
// here.
bool headingNames(std::string_view heading, const std::string& wanted) {
  if (comparable(heading) == wanted) {
    return true;
  }
  const auto works = citedWorks(heading);
  // A heading with a single work was fully compared above, so the works are tried only when there
  // are several.
  return works.size() > 1 && std::any_of(works.begin(), works.end(), [&](std::string_view work) {
           return comparable(work) == wanted;
         });
}

bool names(const PtCalibration& calibration,
           const std::vector<PtCalibration>& all,
           const std::string& wanted) {
  if (comparable(calibration.label) == wanted || comparable(calibration.column.key) == wanted) {
    return true;
  }
  // A heading alone is enough only when one calibration of this kind stands under it. Where it
  // gives two pressures, as "Perkins & Chipera (1985)" does, the label with its quantity or the
  // key is needed.
  return countUnder(all, calibration.column.calibration) == 1 &&
         headingNames(calibration.column.calibration, wanted);
}

std::string listed(const std::vector<PtCalibration>& calibrations) {
  std::string list;
  for (const PtCalibration& c : calibrations) {
    list += (list.empty() ? "\"" : ", \"") + c.label + "\" (" + c.column.key + ")";
  }
  return list;
}

// The tail of an error message; it brings its own semicolon, so it is appended directly to a
// finished clause.
std::string choices(const Calculation& method,
                    pt::Calibration kind,
                    const std::vector<PtCalibration>& all) {
  return std::string("; the ") + quantityOf(kind) + " calibrations of " + method.name + " are " +
         listed(all);
}

// Why a method gives nothing of the kind asked for.
std::string noneOfKind(const Calculation& method, pt::Calibration kind) {
  // If the method gives the other kind, the message can send the user to the right option.
  // kindName serves as the option's name there, so its words must stay those of the options.
  const pt::Calibration other = otherKind(kind);
  if (!ptCalibrations(method, other).empty()) {
    return std::string(method.name) + " is a " + kindName(other) + ": it gives " +
           (other == pt::Calibration::thermometer ? "T" : "P") + ", not " +
           (kind == pt::Calibration::thermometer ? "T" : "P") + "; give it with --" +
           kindName(other);
  }
  return std::string(method.name) + " gives no " + quantityOf(kind) + " (in " + unitOf(kind) +
         ") that follows the " + quantityOf(other) + " it is given";
}

// A heading whose values of the kind are each at a fixed condition ("T at
// 12 kbar", "T at 16 kbar"): the conditions, or empty.
std::string fixedConditionsOf(const Calculation& method,
                              pt::Calibration kind,
                              const std::string& wanted) {
  std::string conditions;
  for (const OutputColumn& column : outputColumns(method.pages())) {
    if (givesKind(column, kind) && !column.condition.empty() &&
        headingNames(column.calibration, wanted)) {
      // Conditions "12 kbar" and "16 kbar" become "12 kbar and at 16 kbar"; the caller writes the
      // first "at".
      conditions += (conditions.empty() ? "" : " and at ") + column.condition;
    }
  }
  return conditions;
}

bool chooseNamed(const Calculation& method,
                 pt::Calibration kind,
                 std::string_view name,
                 const std::vector<PtCalibration>& all,
                 std::vector<PtCalibration>& chosen,
                 std::string& error) {
  const std::string wanted = comparable(name);
  std::vector<PtCalibration> found;
  // A name whose key comes out empty must match nothing, or it could pick a calibration whose own
  // key is empty. Such a name ends at the last message below.
  std::copy_if(all.begin(), all.end(), std::back_inserter(found),
               [&](const PtCalibration& c) { return !wanted.empty() && names(c, all, wanted); });
  // Only a single match counts. None and several both fall through to the messages, and nothing is
  // appended.
  if (found.size() == 1) {
    chosen.push_back(found.front());
    return true;
  }
  // These are matched by heading alone, without the test in names that the heading is unique. Two
  // or more here mean the name was right but ambiguous, so the message lists just them.
  std::vector<PtCalibration> under;
  std::copy_if(all.begin(), all.end(), std::back_inserter(under),
               [&](const PtCalibration& c) { return headingNames(c.column.calibration, wanted); });
  const std::string fixed = fixedConditionsOf(method, kind, wanted);
  if (!wanted.empty() && under.size() > 1) {
    error = quotedText(name) + " gives " + std::to_string(under.size()) + " " + quantityOf(kind) +
            "s: name one of " + listed(under);
  } else if (!wanted.empty() && !fixed.empty()) {
    error = quotedText(name) + " gives " + (kind == pt::Calibration::thermometer ? "T" : "P") +
            " at " + fixed + " only, not as a function of the " + quantityOf(otherKind(kind)) +
            choices(method, kind, all);
  } else {
    error = std::string(method.name) + " has no " + quantityOf(kind) + " calibration " +
            quotedText(name) + choices(method, kind, all);
  }
  return false;
}

}  // namespace

const char* kindName(pt::Calibration kind) {
  return kind == pt::Calibration::thermometer ? "thermometer" : "barometer";
}

std::vector<PtCalibration> ptCalibrations(const Calculation& c, pt::Calibration kind) {
  std::vector<PtCalibration> all;
  if (!c.calculation) {  // an activity model
    return all;
  }
  for (const OutputColumn& column : outputColumns(c.pages())) {
    if (givesKind(column, kind) && column.condition.empty()) {
      // The calibration keeps the address of the method, which therefore has to outlive it.
      all.push_back({&c, kind, column, closedUp(column.calibration)});
    }
  }
  // A calibration beyond the screens that gives both T and P under one
  // heading (Nimis & Taylor (2000)) names each by its quantity too.
  const auto both = [&](const std::string& heading) {
    if (!commandLineOnly(c)) {
      return false;
    }
    std::size_t count = 0;
    for (const OutputColumn& column : outputColumns(c.pages())) {
      // Counts both kinds at the given condition. One T and one P under the same heading make 2,
      // so each label gets its quantity although each kind's list has only one entry under that
      // heading.
      count += column.calibration == heading && column.condition.empty() &&
                       (givesKind(column, pt::Calibration::thermometer) ||
                        givesKind(column, pt::Calibration::barometer))
                   ? 1
                   : 0;
    }
    return count > 1;
  };
  for (PtCalibration& calibration : all) {
    if (countUnder(all, calibration.column.calibration) > 1 ||
        both(calibration.column.calibration)) {
      calibration.label += ": " + calibration.column.quantity;
    }
  }
  return all;
}

bool choosePtCalibrations(std::string_view text,
                          pt::Calibration kind,
                          bool everyOne,
                          std::vector<PtCalibration>& chosen,
                          std::string& error) {
  // The first colon splits, so a label with a colon of its own, such as "Perkins & Chipera (1985):
  // P Mg", stays whole. Without a colon the whole text is the method's name.
  const std::size_t colon = text.find(':');
  const std::string methodName(trimmedBlanks(text.substr(0, colon)));
  const Calculation* method = findCalculation(methodName);
  if (!method) {
    error = "no calculation named " + quotedText(methodName) + "; 'korvane methods' lists them";
    return false;
  }
  const std::vector<PtCalibration> all = ptCalibrations(*method, kind);
  if (all.empty()) {
    error = noneOfKind(*method, kind);
    return false;
  }
  // A colon always asks for one named calibration, even when everyOne is set; an empty name after
  // it is an error, not a request for all.
  if (colon != std::string_view::npos) {
    return chooseNamed(*method, kind, trimmedBlanks(text.substr(colon + 1)), all, chosen, error);
  }
  if (!everyOne) {
    error = "name a calibration, as in " + methodName + ":\"" + all.front().label +
            "\", or give --all for every one" + choices(*method, kind, all);
    return false;
  }
  // Appends without looking for duplicates: a method given twice puts its calibrations in the list
  // twice.
  chosen.insert(chosen.end(), all.begin(), all.end());
  return true;
}

}  // namespace korvane
