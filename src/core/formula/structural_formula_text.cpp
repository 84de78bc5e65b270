// The user's texts for a recalculation: built only when asked for, so that
// the recalculation itself allocates nothing.
#include <cctype>
#include <cstdio>

#include "core/formula/structural_formula.hpp"

namespace korvane {
namespace {

// Formats through a fixed 48-byte buffer; snprintf cuts longer output at 47 characters and still
// terminates it. The format must consume exactly one double.
std::string number(const char* format, double value) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

std::string lowerCaseName(MineralCode mineral) {
  std::string name = mineralInfo(mineral).name;
  for (char& ch : name) {
    // std::tolower is undefined for negative values other than EOF, which a signed char can hold,
    // so the character goes through unsigned char first.
    ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  }
  return name;
}

// Adds the charge-balance result, with droopF printed as it was before bounding. For garnet (X =
// 12, T = 8) with enough iron, a cation sum S = 8.1 gives 24(1 - 8/8.1), shown as ", F = 0.2963";
// S = 7.9 gives -0.3038, followed by the clause saying why there is no Fe3+.
void appendDroop(std::string& text, const StructuralFormula& f) {
  if (f.droopBound == Fe3Bound::NoIron) {
    text += ", no iron";
    return;
  }
  text += ", F = ";
  text += number("%.4f", f.droopF);
  if (f.droopBound == Fe3Bound::NoFe3) {
    text += ": no more cations than the formula holds, no Fe3+";
  } else if (f.droopBound == Fe3Bound::AllIronFe3) {
    text += " exceeds the iron: all iron as Fe3+";
  }
}

void appendFactor(std::string& text, const char* label, double f) {
  text += label;
  text += number("%.5f", f);
}

void appendAmphibole(std::string& text, const AmphiboleNormalisation& a) {
  if (a.binding == AmphiboleLimit::NoIron) {
    appendFactor(text, "; no iron, f = ", a.factor);
    return;
  }
  if (a.limitsDisagree) {
    text += "; the limits disagree (";
    text += amphiboleLimitName(a.lower);
    appendFactor(text, " f >= ", a.lowerFactor);
    text += ", ";
    text += amphiboleLimitName(a.upper);
    appendFactor(text, " f <= ", a.upperFactor);
    text += "): Schumacher's average";
    // When the average itself set f, the closing ", f = " already shows it. Otherwise another
    // limit held it, so both the average and that limit are printed: factors 0.99 and 0.97 average
    // to 0.98000.
    if (a.binding != AmphiboleLimit::Average) {
      appendFactor(text, " ", 0.5 * (a.lowerFactor + a.upperFactor));
      text += ", held at ";
      text += amphiboleLimitName(a.binding);
    }
  } else if (a.binding == AmphiboleLimit::CNK13) {
    text += "; 13eCNK within the limits";
  } else {
    // Here a limit overrode 13eCNK, so its own factor is printed first and the one really used
    // follows at the end.
    appendFactor(text, "; 13eCNK f = ", a.cnk13);
    text += " passes the ";
    text += amphiboleLimitName(a.binding);
    text += " limit";
  }
  appendFactor(text, ", f = ", a.factor);
}

}  // namespace

std::string methodText(const StructuralFormula& f) {
  if (!f.ok()) {
    return "";
  }
  std::string text = f.method;
  if (f.fe3 == Fe3Method::ChargeBalance) {
    appendDroop(text, f);
  } else if (f.fe3 == Fe3Method::Amphibole) {
    appendAmphibole(text, f.amphibole);
  }
  return text;
}

std::string errorText(const StructuralFormula& f) {
  std::string text;
  // Looked up before the switch whatever the error is; errorOxide starts as SiO2, so errors that
  // concern no single oxide still have an entry to read.
  const char* oxide = oxideInfo(f.errorOxide).name;
  switch (f.error) {
    case FormulaError::None:
      break;
    case FormulaError::NotANumber:
      text += oxide;
      text += " is not a number";
      break;
    case FormulaError::NegativeOxide:
      text += "negative ";
      text += oxide;
      text += " (";
      text += number("%.4g", f.errorValue);
      text += " wt%)";
      break;
    case FormulaError::IronGivenTwice:
      text += "iron given as a total, but ";
      text += oxide;
      text += " is ";
      text += number("%.4g", f.errorValue);
      text += " wt% as well; give FeO and Fe2O3 as measured, or one total";
      break;
    case FormulaError::EmptyAnalysis:
      // One error code covers two cases, told apart by the total: a positive total means something
      // was entered, but nothing that carries oxygen.
      text += f.total > 0 ? "no oxide that carries oxygen" : "the analysis sums to 0 wt%";
      break;
    case FormulaError::MissingSiO2:
      text += "no SiO2 in the ";
      text += lowerCaseName(f.mineral);
      text += " analysis";
      break;
  }
  return text;
}

std::string warningsText(const StructuralFormula& f) {
  std::string text;
  const auto next = [&text] {
    if (!text.empty()) {
      text += "; ";
    }
  };
  if (f.has(FormulaWarning::TotalLow) || f.has(FormulaWarning::TotalHigh)) {
    text += "total ";
    text += number("%.2f", f.total);
    text += f.has(FormulaWarning::TotalLow) ? " wt% below 95" : " wt% above 102";
  }
  if (f.has(FormulaWarning::IronValenceImposed)) {
    // This warning belongs to minerals with one imposed valence, so a method other than AllFerrous
    // is taken to be AllFerric.
    const bool ferrous = f.fe3 == Fe3Method::AllFerrous;
    next();
    text += ferrous ? "measured Fe2O3 counted as FeO: " : "measured FeO counted as Fe2O3: ";
    text += lowerCaseName(f.mineral);
    text += ferrous ? " takes all iron as Fe2+" : " takes all iron as Fe3+";
  }
  return text;
}

}  // namespace korvane
