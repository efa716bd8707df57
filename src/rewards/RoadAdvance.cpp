#include "rewards/RoadAdvance.h"

#include <string_view>

#include "trophy/RewardTrofei.h"

namespace game {

// The road's level field arrives with the trophy road itself; until its controller declares it
// there is no road to advance. It is looked up by name so that nothing here changes when it lands
// (replace this with `road->LvlReawerd += 1` then).
void AdvanceRoad(RewardTrofei* road) {
    if (!road) return;
    struct LevelField final : host::FieldSink {
        float* level = nullptr;
        void Field(std::string_view name, host::FieldView view) override {
            if (name == "LvlReawerd" && view.kind == host::FieldView::Kind::Float) level = view.f;
        }
    } finder;
    road->VisitFields(finder);
    if (finder.level) *finder.level += 1;
}

}  // namespace game
