#include "protocol/GetUserInfoRsp.h"

#include <utility>

#include <cjson/cJSON.h>

#include "protocol/DecodeJson.h"

GetUserInfoRsp::GetUserInfoRsp() : titleInfo_(std::make_unique<TitleInfo>()) {
    for (auto& cup : cupItems_) cup = std::make_unique<CupItem>();
}

GetUserInfoRsp::~GetUserInfoRsp() = default;

void GetUserInfoRsp::decode(const cJSON* root) {
    StatusRspMsg::decode(root);
    if (getSucc() != 0) return;
    setUserId(DecodeJson::jsonGetInt(root, "userId"));
    setNickName(DecodeJson::jsonGetString(root, "nickname"));
    setLocation(DecodeJson::jsonGetString(root, "location"));
    setContryId(DecodeJson::jsonGetInt(root, "country_id"));
    setWinRate(DecodeJson::jsonGetString(root, "winRate"));
    setSign(DecodeJson::jsonGetString(root, "sign"));
    setVip(DecodeJson::jsonGetInt(root, "vip"));
    setVipZ(DecodeJson::jsonGetInt(root, "hvip"));
    setGem(DecodeJson::jsonGetInt(root, "gem"));
    setGoldString(DecodeJson::jsonGetGoldText(root, "gold"));
    setGold(DecodeJson::parseGold(getGoldString()));
    setGender(DecodeJson::jsonGetInt(root, "gender"));
    setMaxWinDaily(DecodeJson::jsonGetInt(root, "maxWinDaily"));
    setCupsCount(DecodeJson::jsonGetInt(root, "cupsCount"));
    setFaceID(DecodeJson::jsonGetInt(root, "faceid"));
    setTikt(DecodeJson::jsonGetInt(root, "tikt"));
    setMaxWinOnce(DecodeJson::jsonGetInt(root, "maxWinOnce"));

    std::array<uint8_t, kBestCards> cards{};
    const cJSON* bestCards = DecodeJson::jsonGetArray(root, "bestCards");
    int index = 0;
    for (const cJSON* card = bestCards ? bestCards->child : nullptr; card && index < kBestCards;
         card = card->next, ++index) {
        if (cJSON_IsNumber(card) && card->valuedouble >= 0.0 && card->valuedouble <= 255.0)
            cards[index] = static_cast<uint8_t>(card->valuedouble);
    }
    setBestCards(cards);

    const cJSON* gifts = DecodeJson::jsonGetObject(root, "gifts");
    static const char* const kGiftKeys[kGiftKinds] = {"1", "2", "3", "4", "5"};
    for (int kind = 0; kind < kGiftKinds; ++kind) setGiftCount(kind, DecodeJson::jsonGetInt(gifts, kGiftKeys[kind]));

    // Places the array does not fill stay empty; elements past the third are ignored.
    const cJSON* cups = DecodeJson::jsonGetArray(root, "cups");
    const cJSON* cup = cups ? cups->child : nullptr;
    for (int place = 0; place < kCupPlaces; ++place) {
        cupItems_[place] = std::make_unique<CupItem>(cup);
        if (cup != nullptr) cup = cup->next;
    }

    titleInfo_ = std::make_unique<TitleInfo>(DecodeJson::jsonGetObject(root, "title"));
}

int GetUserInfoRsp::getUserId() const { return userId_; }
void GetUserInfoRsp::setUserId(int value) { userId_ = value; }
std::string GetUserInfoRsp::getNickName() const { return nickName_; }
void GetUserInfoRsp::setNickName(std::string value) { nickName_ = std::move(value); }
std::string GetUserInfoRsp::getLocation() const { return location_; }
void GetUserInfoRsp::setLocation(std::string value) { location_ = std::move(value); }
int GetUserInfoRsp::getContryId() const { return contryId_; }
void GetUserInfoRsp::setContryId(int value) { contryId_ = value; }
std::string GetUserInfoRsp::getWinRate() const { return winRate_; }
void GetUserInfoRsp::setWinRate(std::string value) { winRate_ = std::move(value); }
std::string GetUserInfoRsp::getSign() const { return sign_; }
void GetUserInfoRsp::setSign(std::string value) { sign_ = std::move(value); }
int GetUserInfoRsp::getVip() const { return vip_; }
void GetUserInfoRsp::setVip(int value) { vip_ = value; }
int GetUserInfoRsp::getVipZ() const { return vipZ_; }
void GetUserInfoRsp::setVipZ(int value) { vipZ_ = value; }
int GetUserInfoRsp::getGem() const { return gem_; }
void GetUserInfoRsp::setGem(int value) { gem_ = value; }
std::string GetUserInfoRsp::getGoldString() const { return goldString_; }
void GetUserInfoRsp::setGoldString(std::string value) { goldString_ = std::move(value); }
int64_t GetUserInfoRsp::getGold() const { return gold_; }
void GetUserInfoRsp::setGold(int64_t value) { gold_ = value; }
int GetUserInfoRsp::getGender() const { return gender_; }
void GetUserInfoRsp::setGender(int value) { gender_ = value; }
int GetUserInfoRsp::getMaxWinDaily() const { return maxWinDaily_; }
void GetUserInfoRsp::setMaxWinDaily(int value) { maxWinDaily_ = value; }
int GetUserInfoRsp::getCupsCount() const { return cupsCount_; }
void GetUserInfoRsp::setCupsCount(int value) { cupsCount_ = value; }
int GetUserInfoRsp::getFaceID() const { return faceID_; }
void GetUserInfoRsp::setFaceID(int value) { faceID_ = value; }
int GetUserInfoRsp::getTikt() const { return tikt_; }
void GetUserInfoRsp::setTikt(int value) { tikt_ = value; }
int GetUserInfoRsp::getMaxWinOnce() const { return maxWinOnce_; }
void GetUserInfoRsp::setMaxWinOnce(int value) { maxWinOnce_ = value; }
std::array<uint8_t, GetUserInfoRsp::kBestCards> GetUserInfoRsp::getBestCards() const { return bestCards_; }
void GetUserInfoRsp::setBestCards(std::array<uint8_t, kBestCards> value) { bestCards_ = value; }

int GetUserInfoRsp::getGiftCount(int kind) const { return kind >= 0 && kind < kGiftKinds ? giftCounts_[kind] : 0; }

void GetUserInfoRsp::setGiftCount(int kind, int value) {
    if (kind >= 0 && kind < kGiftKinds) giftCounts_[kind] = value;
}

CupItem* GetUserInfoRsp::getCupItem(int place) const {
    return place >= 0 && place < kCupPlaces ? cupItems_[place].get() : nullptr;
}

std::vector<CupItem*> GetUserInfoRsp::getCupItems() const {
    std::vector<CupItem*> out;
    out.reserve(kCupPlaces);
    for (const auto& cup : cupItems_) out.push_back(cup.get());
    return out;
}

TitleInfo* GetUserInfoRsp::getTitleInfo() const { return titleInfo_.get(); }
