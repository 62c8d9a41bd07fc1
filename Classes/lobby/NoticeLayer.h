#pragma once

#include <string>

#include "features/FeatureStandIn.h"
#include "protocol/SystemPostPush.h"

// The system announcement (tag 1025 from the menu, 0 when it shows itself). Until it is
// built: the least dialog showing the announcement's text.
class NoticeLayer : public FeatureStandIn {
public:
    static NoticeLayer* create(SystemPostPush* post) {
        NoticeLayer* l = make<NoticeLayer>("NoticeLayer");
        if (l && post) l->m_info = post->getInfo();
        return l;
    }
    const char* typeName() const override { return "NoticeLayer"; }
    const std::string& getInfo() const { return m_info; }

private:
    std::string m_info;
};
