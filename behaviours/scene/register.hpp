#pragma once
// Makes the scene behaviours known to scene files by their type names. Call once before loading
// scenes (after the platform's types); calling it again is harmless.

void RegisterSceneBehaviourTypes();
