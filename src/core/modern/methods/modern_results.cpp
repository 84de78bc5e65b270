#include "core/modern/methods/modern_results.hpp"

#include <algorithm>
#include <cstring>

namespace korvane {
namespace {

bool same(const char* a, const char* b) {
  return a == b || std::strcmp(a, b) == 0;
}

// A condition the input lacks, as against a formula that failed.
bool lacksCondition(const char* reason) {
  return same(reason, modern::reason::needsT) || same(reason, modern::reason::needsP) ||
         same(reason, modern::reason::needsH2O);
}

std::size_t valuesOf(const ModernResults& r, const char* calibration) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < r.outputCount; ++i) {
    count += same(r.outputs[i].calibration, calibration) ? 1 : 0;
  }
  return count;
}

// "Holland & Blundy (1994)" when the run holds every value of the
// calibration, "Putirka (2008) T_eq36, T_eq37" when it holds some.
std::string runName(const ModernResults& r, std::size_t first, std::size_t end) {
  const char* calibration = r.outputs[first].calibration;
  std::string name = calibration;
  if (end - first == valuesOf(r, calibration)) {
    return name;
  }
  for (std::size_t i = first; i < end; ++i) {
    name += i == first ? " " : ", ";
    name += r.outputs[i].quantity;
  }
  return name;
}

// A remark several calibrations make (the assemblage an Al-in-hornblende
// barometer holds for) is said once, where it first comes, naming them all:
// "Schmidt (1992), Anderson & Smith (1995) and Ridolfi et al. (2010): holds
// only for ...".
void addFlags(const ModernResults& r, ModernReport& report) {
  const modern::Flag* const begin = r.flags.data();
  const modern::Flag* const end = begin + r.flagCount;
  const auto sameRemark = [](const modern::Flag& a, const modern::Flag& b) {
    return a.kind == modern::Flag::Kind::remark && same(a.quantity, b.quantity);
  };
  for (const modern::Flag* flag = begin; flag != end; ++flag) {
    if (flag->kind != modern::Flag::Kind::remark) {
      report.flags.push_back(flag->text());
      continue;
    }
    if (std::any_of(begin, flag,
                    [&](const modern::Flag& earlier) { return sameRemark(earlier, *flag); })) {
      continue;
    }
    const auto count = static_cast<std::size_t>(std::count_if(
        flag, end, [&](const modern::Flag& other) { return sameRemark(other, *flag); }));
    std::string text;
    text.reserve(count * 32 + std::strlen(flag->quantity) + 2);
    std::size_t k = 0;
    for (const modern::Flag* other = flag; other != end; ++other) {
      if (sameRemark(*other, *flag)) {
        text += k == 0 ? "" : k + 1 == count ? " and " : ", ";
        text += other->calibration;
        ++k;
      }
    }
    text += ": ";
    text += flag->quantity;
    report.flags.push_back(std::move(text));
  }
}

}  // namespace

ModernReport modernReport(const ModernResults& r) {
  ModernReport report;
  for (std::size_t i = 0; i < r.outputCount;) {
    const ModernOutput& output = r.outputs[i];
    if (output.value.computed()) {
      report.anyComputed = true;
      ++i;
      continue;
    }
    std::size_t end = i + 1;
    while (end < r.outputCount && !r.outputs[end].value.computed() &&
           same(r.outputs[end].calibration, output.calibration) &&
           same(r.outputs[end].value.reason(), output.value.reason())) {
      ++end;
    }
    const char* reason = output.value.reason();
    (lacksCondition(reason) ? report.lacking : report.failures)
        .push_back({runName(r, i, end), reason});
    i = end;
  }
  addFlags(r, report);
  return report;
}

}  // namespace korvane
