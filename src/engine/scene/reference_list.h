#pragma once
// The list that a component's reference fields join as they are constructed (references.h
// declares the fields). A field links itself into its owner's list and never leaves it: fields
// are members, so they live exactly as long as their owner, and neither can be copied or moved,
// so a link never points at a stale copy.
namespace engine {

class References;
class ReferenceOwner;

// One declared reference: a node of its owner's list, reporting itself to a visitor.
class ReferenceField {
public:
    ReferenceField(const ReferenceField&) = delete;
    ReferenceField& operator=(const ReferenceField&) = delete;

    virtual void Report(References& refs) const = 0;

protected:
    explicit ReferenceField(ReferenceOwner& owner);
    ~ReferenceField() = default;

private:
    friend class ReferenceOwner;
    ReferenceField* next_ = nullptr;
};

// Holds the fields in declaration order: the Component base, and a group of fields inside one.
class ReferenceOwner {
public:
    ReferenceOwner(const ReferenceOwner&) = delete;
    ReferenceOwner& operator=(const ReferenceOwner&) = delete;

    // Reports every field, in declaration order.
    void VisitReferences(References& refs) const;

protected:
    ReferenceOwner() = default;
    ~ReferenceOwner() = default;

private:
    friend class ReferenceField;
    ReferenceField* first_ = nullptr;
    ReferenceField* last_ = nullptr;
};

}  // namespace engine
