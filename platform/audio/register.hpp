#pragma once
// Registers the audio clip and source types that scene files may name.

namespace orbitkit {

void RegisterAudioTypes();

}  // namespace orbitkit
