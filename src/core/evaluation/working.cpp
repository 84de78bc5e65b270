/*
 * Picks the stored point name that belongs to a mineral code, with one switch serving both the
 * read-only and the writable access.
 */
#include "core/evaluation/working.hpp"

#include <utility>

namespace korvane {

const std::string& PointNames::pointName(MineralCode mineral) const {
  switch (mineral) {
    case MineralCode::AMP:
      return ampPointName;
    case MineralCode::CPX:
      return cpxPointName;
    case MineralCode::OPX:
      return opxPointName;
    case MineralCode::GRT:
      return grtPointName;
    case MineralCode::OL:
      return olPointName;
    case MineralCode::PL:
      return plPointName;
    case MineralCode::SPL:
      return splPointName;
    case MineralCode::ILM:
      return ilmPointName;
    case MineralCode::EP:
      return epPointName;
    // MS breaks out to the final return, which therefore also answers for a code that matches no
    // case.
    case MineralCode::MS:
      break;
  }
  return msPointName;
}

std::string& PointNames::pointName(MineralCode mineral) {
  // as_const selects the const overload; without it this function would call itself endlessly.
  return const_cast<std::string&>(std::as_const(*this).pointName(mineral));
}

}  // namespace korvane
