#pragma once

#include <string>

#include "lm/EditBoxWatcher.h"
#include "lm/Layer.h"

namespace lm {
class Object;
class Touch;
}  // namespace lm
class ProfileLayer;

// The profile editor (tag 1001, over the profile): nickname, location, signature, gender
// and built-in head. Save sends and waits for the reply; close sends without waiting,
// and only what save would accept.
class EditProfileLayer : public lm::Layer, public lm::EditBoxWatcher {
public:
    static constexpr int kTagPanel = 100;
    static constexpr int kTagSignHolder = 108;
    static constexpr int kTagSignLabel = 109;
    static constexpr int kTagHead = 110;
    static constexpr int kTagGender = 111;
    static constexpr int kTagAvatarPicker = 120;
    static constexpr int kTagSave = 201;
    static constexpr int kTagClose = 200;
    static constexpr int kTagNickBox = 300;
    static constexpr int kTagLocationBox = 301;
    static constexpr int kTagSignBox = 302;
    static constexpr int kMaxNick = 10;
    static constexpr int kMaxLocation = 10;
    static constexpr int kMaxSign = 42;

    static EditProfileLayer* create();
    bool init() override;
    ~EditProfileLayer() override;
    const char* typeName() const override { return "EditProfileLayer"; }

    virtual ProfileLayer* getUpLayer() const { return m_upLayer; }
    // The profile is kept alive while the editor may refresh it.
    virtual void setUpLayer(ProfileLayer* layer);
    virtual bool getModifyFlag() const { return m_modifyFlag; }
    virtual void setModifyFlag(bool on) { m_modifyFlag = on; }

    void sendModifyMsg();
    void sendModifyMsgByClose();
    // A built-in head chosen in the picker, by face id (1 to 6).
    void userHeadDisp(int faceId);
    // The head from the user's downloaded picture (after an upload).
    void userHeadDisp(lm::Node* picture);
    void changeUserGender();
    void dismiss(float dt = 0);
    void menuCallback(lm::Object* sender);
    void editMsgNotice(lm::Object* message);
    void editBoxEditingDidEnd(lm::EditBox* box) override;
    // Opens the temporary signature box, as a touch on the signature does.
    void openSignEditor();
    int getGender() const { return m_gender; }
    int getFaceId() const { return m_faceId; }
    std::string getSignText() const;

    // Characters, not bytes, of a UTF-8 text.
    static int characterCount(const std::string& text);

private:
    EditProfileLayer() = default;
    void onTouchEnded(const lm::Touch& touch);
    void initEditLayer();
    // The values to send; false (with the toast's key) when save must refuse them.
    bool collect(std::string& nickname, std::string& location, std::string& sign, const char*& refusal) const;
    void removeSignEditor(float dt);
    void drawHead(lm::Node* head);

    lm::Size m_winSize;
    lm::Vec2 m_origin;
    ProfileLayer* m_upLayer = nullptr;
    bool m_modifyFlag = false;
    int m_gender = 0;
    int m_faceId = 0;
    std::string m_pendingNick;
    std::string m_pendingLocation;
    std::string m_pendingSign;
    lm::Node* m_panel = nullptr;
};
