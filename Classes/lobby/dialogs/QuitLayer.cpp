#include "lobby/dialogs/QuitLayer.h"

#include "app/VexoUtils.h"
#include "net/DataStatistics.h"
#include "net/HttpDownLoad.h"

QuitLayer* QuitLayer::create() {
    QuitLayer* l = make<QuitLayer>("QuitLayer");
    if (!l) return nullptr;
    HttpDownLoad::getInstance()->httpPostStatisticsData();
    DataStatistics::getInstance()->cleanAllDataStatistics();
    l->addButton(kQuitTag, "Quit", [] { VexoUtils::quitGame(); });
    return l;
}
