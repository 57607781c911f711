#pragma once

class ComponentTypes;

/// Adds the engine's own components.
void addPlatformTypes(ComponentTypes& types);
