#pragma once

#include "lm/Geometry.h"
#include "lm/Layer.h"

namespace lm {
class Object;
}

// The quit confirmation (tag 1055 on the hub, not on its stack), opened by the back key on
// an empty stack. Its lines come from the string table until the server's texts arrive;
// the server also says whether a rating pop-up comes before the app quits. Opening it posts
// the click statistics.
class QuitLayer : public lm::Layer {
public:
    enum {
        kTagPanel = 10,
        kTagTextBox = 11,
        kTagLine1 = 12,
        kTagLine2a = 13,
        kTagLine2b = 14,
        kTagClose = 100,
        kQuitTag = 101,  // OK
    };
    static constexpr const char* kSheet = "quitRes.plist";

    static QuitLayer* create();
    bool init() override;
    ~QuitLayer() override;
    const char* typeName() const override { return "QuitLayer"; }

    void quitRspNotify(lm::Object* message);
    void menuCallback(lm::Object* sender);
    void dismiss();
    // The server's pop-up value (0 until its texts came): 1 asks for a rating first.
    int getRateAfterQuit() const { return m_rateAfterQuit; }
    // The server's texts have replaced the string table's.
    bool hasServerTexts() const { return m_serverTexts; }

private:
    QuitLayer() = default;
    void initQuitLayer();
    // Line 1 centred above the middle, 2a and 2b one centred line below it.
    void placeLines();

    lm::Size m_visibleSize;
    lm::Vec2 m_visibleOrigin;
    int m_rateAfterQuit = 0;
    bool m_serverTexts = false;
};
