/*
 * Reads the tag of a ragdoll bone from its prefab fields. The body part may be written as a number
 * or a name, and both forms go through the one parser.
 */
#include "game/targets/BodyColliderScript.h"

#include "platform/engine/ComponentFields.h"

namespace game {

namespace {

BodyPart ReadPart(const eng::ComponentFields& fields)
{
    const nlohmann::json* raw = fields.Raw("bodyPart");
    // A missing field is no error: the bone counts as None.
    if (raw == nullptr) return BodyPart::None;
    // An integer is turned into text first, so 2 becomes "2" and ends up as Head, just as the name
    // "Head" does.
    const std::string text = raw->is_number_integer() ? std::to_string(raw->get<int>()) : fields.Text("bodyPart");
    const std::optional<BodyPart> part = ParseBodyPart(text);
    // Text that names no part is refused here, before the optional is read.
    if (!part) eng::ComponentFields::Fail("bodyPart", "has no value \"" + text + "\"");
    return *part;
}

}  // namespace

BodyColliderScript::BodyColliderScript(eng::GameObject& owner) : ColliderScript(owner) {}

BodyColliderScript::BodyColliderScript(eng::GameObject& owner, const nlohmann::json& fields,
                                       const eng::SceneBuildContext& context)
    : ColliderScript(owner)
{
    ReadBodyFields(eng::ComponentFields(fields, {"ParentObject", "critical", "bodyPart", "index"}), context);
}

BodyColliderScript::~BodyColliderScript() = default;

void BodyColliderScript::ReadBodyFields(const eng::ComponentFields& fields, const eng::SceneBuildContext& context)
{
    ReadColliderFields(fields, context);
    critical = fields.Bool("critical", false);
    bodyPart = ReadPart(fields);
    // -1 stands for no place in a bone list and is also the lowest value accepted.
    index = fields.Int("index", -1, -1, 1000000);
}

}  // namespace game
