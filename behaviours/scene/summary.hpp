#pragma once
// The run summary's lines on the scene behaviours: one per behaviour on an active object, in
// scene order, then the quality level and the target frame rate when the scene has any.

#include <cstdio>

namespace orbitkit {
class Scene;
}

void SummarizeSceneBehaviours(const orbitkit::Scene& scene, std::FILE* out);
