// The types of game/player, one Register function per file that brings any.

namespace tollip::game {

void RegisterControlCrosshair();
void RegisterHintDrone();
void RegisterMainUi();
void RegisterPlayerCam();
void RegisterPlayerController();
void RegisterPlayerMovement();

void RegisterPlayerTypes() {
    RegisterControlCrosshair();
    RegisterHintDrone();
    RegisterMainUi();
    RegisterPlayerCam();
    RegisterPlayerController();
    RegisterPlayerMovement();
}

}  // namespace tollip::game
