// The types of game/services, one Register function per file that brings any.

namespace tollip::game {

void RegisterAdPanel();
void RegisterAdsAdapter();
void RegisterFireBaseRemote();
void RegisterKIVMediation();
void RegisterNotificationControllerAndroid();
void RegisterPopupGDPR();

void RegisterServicesTypes() {
    RegisterAdPanel();
    RegisterAdsAdapter();
    RegisterFireBaseRemote();
    RegisterKIVMediation();
    RegisterNotificationControllerAndroid();
    RegisterPopupGDPR();
}

}  // namespace tollip::game
