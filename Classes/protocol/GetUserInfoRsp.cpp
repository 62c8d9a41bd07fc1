/*
 * Decodes a user profile into plain fields, fixed-size card and gift arrays, three owned cups and
 * an owned title. The constructor puts default cup and title objects in place, so their getters
 * return objects even before decode() or after a failed one. A successful decode() overwrites
 * every field and replaces those objects, which ends the life of pointers handed out earlier.
 */
#include "protocol/GetUserInfoRsp.h"

#include <utility>

#include <cjson/cJSON.h>

#include "protocol/DecodeJson.h"

GetUserInfoRsp::GetUserInfoRsp() : m_titleInfo(std::make_unique<TitleInfo>()) {
    // The array starts with null pointers; without this loop getCupItem(0) would return null until
    // a successful decode.
    for (auto& cup : m_cupItems) cup = std::make_unique<CupItem>();
}

GetUserInfoRsp::~GetUserInfoRsp() = default;

void GetUserInfoRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    // Returning here keeps the whole earlier profile, cups and title included, since this method
    // has reset nothing yet.
    if (getSucc() != 0) return;
    setUserId(DecodeJson::jsonGetInt(root, "userId"));
    setNickName(DecodeJson::jsonGetString(root, "nickname"));
    setLocation(DecodeJson::jsonGetString(root, "location"));
    setContryId(DecodeJson::jsonGetInt(root, "country_id"));
    setWinRate(DecodeJson::jsonGetString(root, "winRate"));
    setSign(DecodeJson::jsonGetString(root, "sign"));
    setVip(DecodeJson::jsonGetInt(root, "vip"));
    // The key and the member differ: "hvip" is stored as vipZ.
    setVipZ(DecodeJson::jsonGetInt(root, "hvip"));
    setGem(DecodeJson::jsonGetInt(root, "gem"));
    setGoldString(DecodeJson::jsonGetGoldText(root, "gold"));
    // Parses the text stored just before, so the text and the number come from the same "gold"
    // value.
    setGold(DecodeJson::parseGold(getGoldString()));
    setGender(DecodeJson::jsonGetInt(root, "gender"));
    setMaxWinDaily(DecodeJson::jsonGetInt(root, "maxWinDaily"));
    setCupsCount(DecodeJson::jsonGetInt(root, "cupsCount"));
    setFaceID(DecodeJson::jsonGetInt(root, "faceid"));
    setTikt(DecodeJson::jsonGetInt(root, "tikt"));
    setMaxWinOnce(DecodeJson::jsonGetInt(root, "maxWinOnce"));

    // Zero-filled, so a short or absent array leaves 0 in the remaining places instead of earlier
    // cards.
    std::array<uint8_t, kBestCards> cards{};
    const cJSON* bestCards = DecodeJson::jsonGetArray(root, "bestCards");
    int index = 0;
    // Walks cJSON's linked list of children. The index advances for rejected entries too, so later
    // cards keep their place: [14, "x", 300, 7] becomes 14, 0, 0, 7, 0.
    for (const cJSON* card = bestCards ? bestCards->child : nullptr; card && index < kBestCards;
         card = card->next, ++index) {
        // The range is tested before the cast because converting a double whose whole part does
        // not fit uint8_t is undefined behaviour. A fraction is cut off, so 12.7 gives 12.
        if (cJSON_IsNumber(card) && card->valuedouble >= 0.0 && card->valuedouble <= 255.0)
            cards[index] = static_cast<uint8_t>(card->valuedouble);
    }
    setBestCards(cards);

    const cJSON* gifts = DecodeJson::jsonGetObject(root, "gifts");
    static const char* const kGiftKeys[kGiftKinds] = {"1", "2", "3", "4", "5"};
    // Kinds count from 0 but the keys from 1, so kind 0 reads "1" and kind 4 reads "5".
    for (int kind = 0; kind < kGiftKinds; ++kind) setGiftCount(kind, DecodeJson::jsonGetInt(gifts, kGiftKeys[kind]));

    // Places the array does not fill stay empty; elements past the third are ignored.
    const cJSON* cups = DecodeJson::jsonGetArray(root, "cups");
    const cJSON* cup = cups ? cups->child : nullptr;
    for (int place = 0; place < kCupPlaces; ++place) {
        m_cupItems[place] = std::make_unique<CupItem>(cup);
        // With two cups in the array, places 0 and 1 take them and place 2 is built from a null
        // element; the check stops the walk from following a null pointer.
        if (cup != nullptr) cup = cup->next;
    }

    m_titleInfo = std::make_unique<TitleInfo>(DecodeJson::jsonGetObject(root, "title"));
}

int GetUserInfoRsp::getUserId() const { return m_userId; }
void GetUserInfoRsp::setUserId(int value) { m_userId = value; }
std::string GetUserInfoRsp::getNickName() const { return m_nickName; }
void GetUserInfoRsp::setNickName(std::string value) { m_nickName = std::move(value); }
std::string GetUserInfoRsp::getLocation() const { return m_location; }
void GetUserInfoRsp::setLocation(std::string value) { m_location = std::move(value); }
int GetUserInfoRsp::getContryId() const { return m_contryId; }
void GetUserInfoRsp::setContryId(int value) { m_contryId = value; }
std::string GetUserInfoRsp::getWinRate() const { return m_winRate; }
void GetUserInfoRsp::setWinRate(std::string value) { m_winRate = std::move(value); }
std::string GetUserInfoRsp::getSign() const { return m_sign; }
void GetUserInfoRsp::setSign(std::string value) { m_sign = std::move(value); }
int GetUserInfoRsp::getVip() const { return m_vip; }
void GetUserInfoRsp::setVip(int value) { m_vip = value; }
int GetUserInfoRsp::getVipZ() const { return m_vipZ; }
void GetUserInfoRsp::setVipZ(int value) { m_vipZ = value; }
int GetUserInfoRsp::getGem() const { return m_gem; }
void GetUserInfoRsp::setGem(int value) { m_gem = value; }
std::string GetUserInfoRsp::getGoldString() const { return m_goldString; }
void GetUserInfoRsp::setGoldString(std::string value) { m_goldString = std::move(value); }
int64_t GetUserInfoRsp::getGold() const { return m_gold; }
void GetUserInfoRsp::setGold(int64_t value) { m_gold = value; }
int GetUserInfoRsp::getGender() const { return m_gender; }
void GetUserInfoRsp::setGender(int value) { m_gender = value; }
int GetUserInfoRsp::getMaxWinDaily() const { return m_maxWinDaily; }
void GetUserInfoRsp::setMaxWinDaily(int value) { m_maxWinDaily = value; }
int GetUserInfoRsp::getCupsCount() const { return m_cupsCount; }
void GetUserInfoRsp::setCupsCount(int value) { m_cupsCount = value; }
int GetUserInfoRsp::getFaceID() const { return m_faceID; }
void GetUserInfoRsp::setFaceID(int value) { m_faceID = value; }
int GetUserInfoRsp::getTikt() const { return m_tikt; }
void GetUserInfoRsp::setTikt(int value) { m_tikt = value; }
int GetUserInfoRsp::getMaxWinOnce() const { return m_maxWinOnce; }
void GetUserInfoRsp::setMaxWinOnce(int value) { m_maxWinOnce = value; }
std::array<uint8_t, GetUserInfoRsp::kBestCards> GetUserInfoRsp::getBestCards() const { return m_bestCards; }
void GetUserInfoRsp::setBestCards(std::array<uint8_t, kBestCards> value) { m_bestCards = value; }

int GetUserInfoRsp::getGiftCount(int kind) const { return kind >= 0 && kind < kGiftKinds ? m_giftCounts[kind] : 0; }

void GetUserInfoRsp::setGiftCount(int kind, int value) {
    // An out-of-range kind is ignored, because operator[] on the array does no bounds check
    // itself.
    if (kind >= 0 && kind < kGiftKinds) m_giftCounts[kind] = value;
}

CupItem* GetUserInfoRsp::getCupItem(int place) const {
    return place >= 0 && place < kCupPlaces ? m_cupItems[place].get() : nullptr;
}

// Empty places are included, so an index in the result equals the place number.
std::vector<CupItem*> GetUserInfoRsp::getCupItems() const {
    std::vector<CupItem*> out;
    out.reserve(kCupPlaces);
    for (const auto& cup : m_cupItems) out.push_back(cup.get());
    return out;
}

TitleInfo* GetUserInfoRsp::getTitleInfo() const { return m_titleInfo.get(); }
