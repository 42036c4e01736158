// The game library; its subsystems register their behaviours with the type registry.
