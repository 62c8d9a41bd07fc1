// The lobby dialogs' reply handlers over arbitrary bytes taken as the text of a lobby
// message: the shop, the profile, its editor (a save waiting) and the activity details
// each get the message as their registered callback would. Nothing may crash, leak,
// hang or read past the text, whatever "type" it names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/ResourceLoader.h"
#include "app/Settings.h"
#include "app/UserData.h"
#include "lm/Files.h"
#include "lm/Prefs.h"
#include "lm/ReleasePool.h"
#include "lm/Scene.h"
#include "lm/Stage.h"
#include "lobby/ActivityDetails.h"
#include "lobby/EditProfileLayer.h"
#include "lobby/LobbyLayer.h"
#include "lobby/ProfileLayer.h"
#include "lobby/ShopLayer.h"
#include "net/CCProtocol.h"
#include "net/MsgControl.h"
#include "net/SocketWrapper.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char dir[] = "/tmp/dravo_fuzz_dialogs_XXXXXX";
    if (mkdtemp(dir) == nullptr) abort();
    lm::ReleasePool::instance().setMainThread();
    lm::Files::instance().setWritablePath(std::string(dir) + "/");
    lm::Prefs::instance().setPath(std::string(dir) + "/UserDefault.txt");
    Settings::getInstance()->init();
    ResourceLoader::getInstance();
    lm::Stage::instance().setDesignResolution(800, 480, lm::ResolutionPolicy::ExactFit);
    lm::Stage::instance().startWithScene(lm::Scene::create());
    UserData::getInstance()->setId(4242);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    lm::Scene* scene = lm::Stage::instance().getCurrentScene();
    LobbyLayer* hub = LobbyLayer::create();
    scene->addChild(hub);
    ShopLayer* shop = ShopLayer::create();
    hub->addChild(shop, 1000, 1005);
    ProfileLayer* profile = ProfileLayer::create();
    hub->addChild(profile, 1000, 1000);
    EditProfileLayer* editor = EditProfileLayer::create();
    editor->setUpLayer(profile);
    editor->setModifyFlag(true);
    hub->addChild(editor, 1000, 1001);
    ActivityDetails* details = ActivityDetails::create(7);
    hub->addChild(details, 1000, 1016);

    // The key is whatever the text says; the handlers read the "type" themselves.
    CCProtocol* message = new CCProtocol(CCProtocol::kJson, "fuzz", text.data(), static_cast<unsigned>(text.size()));
    shop->shopRspNotify(message);
    profile->profileMsgNotice(message);
    editor->editMsgNotice(message);
    details->DetailsRspNotify(message);
    message->release();

    hub->removeFromParent();
    lm::Stage::instance().advance(0.0f);
    lm::ReleasePool::instance().drain();
    // The requests the dialogs queued go nowhere here.
    SocketWrapper::desInstance();
    return 0;
}
