/*
 * Builds the table of command-line calculations and supplies the steps and pages they share. A
 * calculation's steps start fresh results and load minerals into them, its routine then stores
 * outputs by position, and page line readers fetch them by the same position. The table is built
 * once and then left unchanged, because lookups identify a calculation by its address in it.
 */
#include "core/modern/methods/modern_method.hpp"

#include <limits>
#include <span>
#include <utility>

namespace korvane {
namespace {

// Copies the first N ions in form order. The caller chooses N to suit the cation builder.
template <std::size_t N>
std::array<double, N> ions(const MineralAnalysis& analysis) {
  std::array<double, N> values{};
  for (std::size_t k = 0; k < N; ++k) {
    values[k] = analysis.values[k].value();
  }
  return values;
}

// The value of output I, NaN when it was not computed: one function per
// output, so that a line reads its value as every page line does.
template <std::size_t I>
double outputNumber(const Evaluation& e) {
  return e.modern && I < e.modern->outputCount ? e.modern->outputs[I].value.number()
                                               : std::numeric_limits<double>::quiet_NaN();
}

using OutputReader = double (*)(const Evaluation&);

template <std::size_t... I>
constexpr std::array<OutputReader, sizeof...(I)> outputReaders(std::index_sequence<I...>) {
  return {&outputNumber<I>...};
}

// Sized by maxOutputs, the same limit that store obeys, so each storable output has a reader.
constexpr std::array<OutputReader, ModernResults::maxOutputs> readers =
    outputReaders(std::make_index_sequence<ModernResults::maxOutputs>{});

// The two vectors run in parallel: uses[i] belongs to calculations[i].
struct Methods {
  std::vector<Calculation> calculations;
  std::vector<std::vector<CalibrationUse>> uses;
};

// The static is filled on the first call. Adding to the vector later could move its elements and
// break the address tests below.
const Methods& methods() {
  static const Methods all = [] {
    Methods m;
    for (CommandLineMethod (*make)() :
         {ampPlHb94Method, ampPtMethod, cpxOpxPtMethod, cpxPtMethod, grtCpxPtMethod, opxPMethod}) {
      CommandLineMethod method = make();
      m.calculations.push_back(std::move(method.calculation));
      m.uses.push_back(std::move(method.uses));
    }
    return m;
  }();
  return all;
}

}  // namespace

// Oxides win over ions when an analysis holds both. A mineral code without a case leaves the
// results as they were.
void loadModernMineral(ModernResults& r, MineralCode mineral, const MineralAnalysis& analysis) {
  const std::optional<OxideAnalysis>& wt = analysis.oxides;
  switch (mineral) {
    case MineralCode::AMP:
      r.amphibole =
          wt ? modern::amphiboleFromOxides(*wt) : modern::amphiboleFromIons(ions<11>(analysis));
      break;
    case MineralCode::PL:
      r.plagioclase =
          wt ? modern::plagioclaseFromOxides(*wt) : modern::plagioclaseFromIons(ions<5>(analysis));
      break;
    case MineralCode::CPX:
      r.clinopyroxene =
          wt ? modern::pyroxeneFromOxides(*wt) : modern::pyroxeneFromIons(ions<11>(analysis));
      break;
    case MineralCode::OPX:
      r.orthopyroxene =
          wt ? modern::pyroxeneFromOxides(*wt) : modern::pyroxeneFromIons(ions<11>(analysis));
      break;
    case MineralCode::GRT:
      r.garnet = wt ? modern::garnetFromOxides(*wt) : modern::garnetFromIons(ions<6>(analysis));
      break;
    default:
      break;
  }
}

// A condition not marked as given is left unset, so a calibration can report that it is lacking
// instead of computing with a stored number.
modern::Conditions givenConditions(const MethodInput& in) {
  modern::Conditions c;
  if (in.given.temperature) {
    c.tempC = in.temperature.value();
  }
  if (in.given.pressure) {
    c.pressKbar = in.pressure.value();
  }
  if (in.given.h2oMelt) {
    c.h2oMelt = in.h2oMelt.value();
  }
  return c;
}

// Discards any earlier results, so it must come before loadModernMineral. The reference lasts
// until e.modern is replaced or cleared.
ModernResults& startModernResults(Evaluation& e, const MethodInput& in) {
  ModernResults& r = e.modern.emplace();
  r.conditions = givenConditions(in);
  return r;
}

// Name i is tied to reader i, so names must be in store order. Two names of one calibration give
// three lines: the heading at row 0 and the values at rows 1 and 2.
ResultPages modernPages(const char* title, const std::vector<OutputName>& names) {
  ResultPage page;
  page.title = title;
  const char* heading = nullptr;
  for (std::size_t i = 0; i < names.size() && i < readers.size(); ++i) {
    const int row = static_cast<int>(page.lines.size());
    // Compares the text, not the pointer, and only with the previous heading, so a calibration
    // that returns after another gets a second heading.
    if (!heading || std::string_view(heading) != names[i].calibration) {
      heading = names[i].calibration;
      page.lines.push_back(headingLine(row, heading));
    }
    // Shown as every value of the program is, in single precision: the
    // calibrations compute in double, their values are far coarser.
    page.lines.push_back(valueLine(static_cast<int>(page.lines.size()), 9, "", names[i].quantity,
                                   names[i].unit, temperatureFormat, LineValue(readers[i])));
  }
  return {page};
}

// Recovers the output index by comparing the line's reader with each stored output's reader.
// Headings and outputs that were not stored give null.
const modern::Value* modernValue(const ResultLine& line, const Evaluation& e) {
  if (!e.modern) {
    return nullptr;
  }
  for (std::size_t i = 0; i < e.modern->outputCount; ++i) {
    if (line.value == LineValue(readers[i])) {
      return &e.modern->outputs[i].value;
    }
  }
  return nullptr;
}

const std::vector<Calculation>& commandLineCalculations() {
  return methods().calculations;
}

// Membership goes by address: a copy of one of these calculations is not recognised.
bool commandLineOnly(const Calculation& c) {
  const std::vector<Calculation>& all = commandLineCalculations();
  return !all.empty() && &c >= all.data() && &c < all.data() + all.size();
}

// The element's distance from the start of the table is its index in uses; for cpx-opx-pt, the
// third built, that is 2. The span points into the static table and so stays valid after the call.
std::span<const CalibrationUse> calibrationUses(const Calculation& c) {
  if (!commandLineOnly(c)) {
    return {};
  }
  return methods().uses[static_cast<std::size_t>(&c - commandLineCalculations().data())];
}

}  // namespace korvane
