#include "engine/scene/reference_list.h"

#include "engine/scene/references.h"

namespace engine {

ReferenceField::ReferenceField(ReferenceOwner& owner) {
    (owner.last_ ? owner.last_->next_ : owner.first_) = this;
    owner.last_ = this;
}

void ReferenceOwner::VisitReferences(References& refs) const {
    for (const ReferenceField* field = first_; field; field = field->next_) field->Report(refs);
}

}  // namespace engine
