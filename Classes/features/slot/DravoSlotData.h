#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct cJSON;
class DravoGameLayer;
class DravoSlot;

// The slot machine's state beside a normal-room table and the decoders of its lobby
// messages and of the shared jackpot pool's. The table layer owns it; the decoders
// drive the machine when it is open and fall back to toasts when it is closed.
class DravoSlotData {
public:
    explicit DravoSlotData(DravoGameLayer* parent);
    virtual ~DravoSlotData();
    DravoSlotData(const DravoSlotData&) = delete;
    DravoSlotData& operator=(const DravoSlotData&) = delete;

    virtual DravoGameLayer* getParentLayer() const { return m_parentLayer; }
    virtual void setParentLayer(DravoGameLayer* layer) { m_parentLayer = layer; }
    virtual bool getInitSuccess() const { return m_initSuccess; }
    virtual void setInitSuccess(bool v) { m_initSuccess = v; }
    virtual int32_t getMinPlayGold() const { return m_minPlayGold; }
    virtual void setMinPlayGold(int32_t v) { m_minPlayGold = v; }
    virtual int32_t getXZUpGem() const { return m_XZUpGem; }
    virtual void setXZUpGem(int32_t v) { m_XZUpGem = v; }
    virtual int32_t getXZUpLevel() const { return m_XZUpLevel; }
    virtual void setXZUpLevel(int32_t v) { m_XZUpLevel = v; }
    virtual int32_t getXZUpLevelMax() const { return m_XZUpLevelMax; }
    virtual void setXZUpLevelMax(int32_t v) { m_XZUpLevelMax = v; }
    virtual int32_t getMyXZLevel() const { return m_myXZLevel; }
    virtual void setMyXZLevel(int32_t v) { m_myXZLevel = v; }
    virtual const std::string& getBuyXZTipStr() const { return m_buyXZTipStr; }
    virtual void setBuyXZTipStr(const std::string& v) { m_buyXZTipStr = v; }
    virtual int32_t getWinGold() const { return m_winGold; }
    virtual void setWinGold(int32_t v) { m_winGold = v; }
    virtual int64_t getBigWinGold() const { return m_bigWinGold; }
    virtual void setBigWinGold(int64_t v) { m_bigWinGold = v; }
    virtual int32_t getRollType() const { return m_rollType; }
    virtual void setRollType(int32_t v) { m_rollType = v; }
    virtual int32_t getChangedTime() const { return m_changedTime; }
    virtual void setChangedTime(int32_t v) { m_changedTime = v; }

    // The wager of that step; 0 past the list.
    int32_t getXZGold(int index) const;
    // The number of wager steps.
    int getMyXZLevelMax() const { return static_cast<int>(m_wagers.size()); }
    // Jackpot card i and result card i (i 0 or 1); 0 for another i.
    int getBigWinCard(int i) const;
    int getRollEndCard(int i) const;

    void decodeInitRsp(const cJSON* root);
    void decodeStartRsp(const cJSON* root);
    void decodeChangeRsp(const cJSON* root);
    void decodeEndRsp(const cJSON* root);
    void decodeUpGradeRsp(const cJSON* root);
    void decodeOGPInitRsp(const cJSON* root);
    void decodeOGPStartPush(const cJSON* root);
    void decodeOGPChangePush(const cJSON* root);
    void decodeOGPAwardPush(const cJSON* root);
    void decodeSlotsAwardPush(const cJSON* root);
    // Calls the decoder of the message's "type"; false for a type of no decoder.
    bool decode(const cJSON* root);

private:
    DravoSlot* openMachine() const;
    // False (and the dialog with "emsg") for a failed reply.
    bool succeeded(const cJSON* root) const;
    void readLevels(const cJSON* root);
    void readWagers(const cJSON* root);
    // The chosen step stays within the list (0 with none).
    void holdWagerIndex();
    void readPool(const cJSON* root);
    void setMyGold(const cJSON* root);

    DravoGameLayer* m_parentLayer;
    bool m_initSuccess = false;
    int32_t m_minPlayGold = 0;
    int32_t m_XZUpGem = 0;
    int32_t m_XZUpLevel = 0;
    int32_t m_XZUpLevelMax = 0;
    int32_t m_myXZLevel = 0;
    std::string m_buyXZTipStr;
    int32_t m_winGold = 0;
    int64_t m_bigWinGold = 0;
    int32_t m_rollType = 0;
    int32_t m_changedTime = 0;
    std::vector<int32_t> m_wagers;
    // 0-1 the jackpot cards, 2-3 the round's result cards.
    uint8_t m_cards[4] = {0, 0, 0, 0};
};
