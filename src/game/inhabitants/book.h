#pragma once
// The book on a rest floor's door wall. The hero's contact reads bookFloorNum to mark the story
// book of that floor as taken.
#include "engine/scene/component.h"

namespace game {

class Book : public engine::Component {
public:
    int bookFloorNum = 0;

    void SetFloorNum(int floorNum) { bookFloorNum = floorNum; }
};

}  // namespace game
