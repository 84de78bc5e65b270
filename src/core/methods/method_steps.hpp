// The steps of each calculation after its form: the analyses loaded into
// the working variables, the conditions set, and the mineral models run in
// the order the interactive program runs them, each under `guarded`.
#pragma once

#include "core/evaluation/evaluation.hpp"
#include "core/methods/method_input.hpp"

namespace korvane {

bool grtAmpSteps(Evaluation& e, const MethodInput& in);
bool ampPlSteps(Evaluation& e, const MethodInput& in);
bool ampEpPlChlSteps(Evaluation& e, const MethodInput& in);
bool grtPyroxeneSteps(Evaluation& e, const MethodInput& in);
bool grtIlmSteps(Evaluation& e, const MethodInput& in);
bool grtMsSteps(Evaluation& e, const MethodInput& in);
bool cpxOpxSteps(Evaluation& e, const MethodInput& in);
bool pyroxeneOlivineSpinelSteps(Evaluation& e, const MethodInput& in);
bool olSplSteps(Evaluation& e, const MethodInput& in);
bool opxSteps(Evaluation& e, const MethodInput& in);
bool amphiboleSteps(Evaluation& e, const MethodInput& in);
bool grtAmpPlSteps(Evaluation& e, const MethodInput& in);
bool grtPyroxenePlSteps(Evaluation& e, const MethodInput& in);
bool grtCpxOpxPlSteps(Evaluation& e, const MethodInput& in);
bool grtOlPlSteps(Evaluation& e, const MethodInput& in);
bool grtRtIlmPlSteps(Evaluation& e, const MethodInput& in);
bool cpxPlSteps(Evaluation& e, const MethodInput& in);
bool grtOpxBaroSteps(Evaluation& e, const MethodInput& in);
bool jadeiteSteps(Evaluation& e, const MethodInput& in);
bool phengiteSteps(Evaluation& e, const MethodInput& in);

// The Activities flows: one mineral, its model and its conditions.
bool amphiboleActivitySteps(Evaluation& e, const MethodInput& in);
bool clinopyroxeneActivitySteps(Evaluation& e, const MethodInput& in);
bool orthopyroxeneActivitySteps(Evaluation& e, const MethodInput& in);
bool ilmeniteActivitySteps(Evaluation& e, const MethodInput& in);
bool garnetActivitySteps(Evaluation& e, const MethodInput& in);
bool olivineActivitySteps(Evaluation& e, const MethodInput& in);
bool plagioclaseActivitySteps(Evaluation& e, const MethodInput& in);
bool spinelActivitySteps(Evaluation& e, const MethodInput& in);

}  // namespace korvane
