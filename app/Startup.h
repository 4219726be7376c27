// The one place where the program connects each lower layer to the implementations the layers above provide.
#pragma once

namespace StartUp {

// Sets every Link<…> that has a real implementation in the program today; called once, first thing in main.
// A link left unset here takes its caller's documented fallback.
void ConnectLayers();
// The workspace model's part of ConnectLayers.
void ConnectWorkspaceModel();

}  // namespace StartUp
