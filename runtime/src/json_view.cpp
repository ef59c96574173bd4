/*
 * Turns the runtime's device-description objects and VARIANT values into nlohmann ordered_json, so
 * keys come out in the order the code inserts them. ToJson(IUnknown*) identifies an object by
 * trying one impl<> cast after another, and the first kind that matches decides which fields are
 * written. Nested parts such as variable types, status classes, data items and item references are
 * built by the helpers in the anonymous namespace, and leaf values go through ToJson(VARIANT).
 * Optional attributes pass through the put overloads, which write a key only when the attribute
 * holds a value, so an absent attribute leaves no key at all rather than a null. Objects the casts
 * do not recognise are reported through describeObject instead of failing the whole conversion.
 */
#include "runtime/json_view.h"

#include "runtime/commands.h"
#include "runtime/structure.h"

namespace rt {

using json = nlohmann::ordered_json;

namespace {
// A reference becomes {"name", "kind"}; a null pointer gives JSON null, and a reference that is
// not an ItemRefObject or has no name falls back to describeObject's text.
json ref(hart::ItemRef* r) {
    if (!r) return nullptr;
    auto* o = impl<ItemRefObject>(r);
    if (!o || !o->name) return describeObject(r);
    // The kind is written as null when it was never set, so the "kind" key is always present next
    // to "name".
    return json{{"name", utf8(*o->name)}, {"kind", o->itemKind ? json(*o->itemKind) : json(nullptr)}};
}

// Each attribute is written only when it was put.
void put(json& j, const char* key, const std::optional<std::u16string>& v) {
    if (v) j[key] = utf8(*v);
}
// Covers every arithmetic optional (integers, floats, bool) with one overload; the requires clause
// keeps it from competing with the string and Variant overloads.
template <class T>
    requires std::is_arithmetic_v<T>
void put(json& j, const char* key, const std::optional<T>& v) {
    if (v) j[key] = *v;
}
void put(json& j, const char* key, const std::optional<Variant>& v) {
    if (v) j[key] = ToJson(*v);
}
void put(json& j, const char* key, const RefAttr<hart::ItemRef>& v) {
    // The RefAttr is tested for being set, and its pointer is then passed to ref, which turns a
    // null pointer into JSON null rather than omitting the key.
    if (v) j[key] = ref(v->get());
}
// Flags as the indices set True.
void put(json& j, const char* key, const FlagMap& flags) {
    // An empty map omits the key, but a non-empty map whose flags are all False still writes [].
    // For example, {1: True, 3: False, 4: True} gives [1, 4].
    if (flags.empty()) return;
    json set = json::array();
    for (const auto& [index, value] : flags)
        if (value) set.push_back(index);
    j[key] = set;
}

// Null entries keep their slot as null, because ref maps a null pointer to JSON null, so positions
// in the array match positions in the list.
json refList(const std::vector<ComPtr<hart::ItemRef>>& refs) {
    json a = json::array();
    for (const auto& r : refs) a.push_back(ref(r.get()));
    return a;
}

json limits(const std::map<std::int32_t, Variant>& m) {
    // A single limit stored under range 0 collapses to the plain value: {0: 5} gives the VARIANT
    // object for 5, while {0: 1, 1: 10} gives {"0": ..., "1": ...}.
    if (m.size() == 1 && m.begin()->first == 0) return ToJson(m.begin()->second);
    json j = json::object();
    for (const auto& [range, v] : m) j[std::to_string(range)] = ToJson(v);
    return j;
}

json statusClasses(hart::StatusClassSet* s) {
    auto* set = impl<StatusClassSetObject>(s);
    if (!set) return describeObject(s);
    json j = json::object();
    // "Flags" is always written, as an empty array when no flag is set, unlike the put overload,
    // which drops empty flag maps.
    j["Flags"] = json::array();
    for (const auto& [index, value] : set->flags)
        if (value) j["Flags"].push_back(index);
    // An unset optional leaves out "OutputClasses". A set optional holding a null pointer writes
    // null, and a non-null pointer that is not an OutputClassListObject writes an empty array.
    if (set->outputClasses) {
        json list = json::array();
        if (auto* l = impl<OutputClassListObject>(*set->outputClasses))
            for (const auto& c : l->entries) {
                auto* oc = impl<OutputClassObject>(c);
                // Entries that are not OutputClassObjects are skipped here, so unlike the enum and
                // bit lists below, positions are not preserved.
                if (!oc) continue;
                json e = json::object();
                put(e, "Kind", oc->outputKind);
                e["Flags"] = json::array();
                for (const auto& [index, value] : oc->flags)
                    if (value) e["Flags"].push_back(index);
                list.push_back(e);
            }
        j["OutputClasses"] = *set->outputClasses ? list : json(nullptr);
    }
    return j;
}

json variableType(hart::VariableType* t) {
    auto* type = impl<VariableTypeObject>(t);
    if (!type) return describeObject(t);
    json j = json::object();
    put(j, "TypeCode", type->typeCode);
    put(j, "Size", type->size);
    // The limit maps are written only when non-empty, so a type with no bounds has no MinValue or
    // MaxValue keys.
    if (!type->minValue.empty()) j["MinValue"] = limits(type->minValue);
    if (!type->maxValue.empty()) j["MaxValue"] = limits(type->maxValue);
    put(j, "ScalingFactor", type->scalingFactor);
    put(j, "DisplayFormat", type->displayFormat);
    put(j, "EditFormat", type->editFormat);
    put(j, "ArithmeticFlag", type->arithmeticFlag);
    put(j, "MaxEnumValue", type->maxEnumValue);
    put(j, "MaxBitValue", type->maxBitValue);
    if (!type->enumValues.empty()) {
        json a = json::array();
        // An entry that is not an EnumValueObject still adds an empty object, which keeps the
        // array the same length as the map.
        for (const auto& [value, entry] : type->enumValues) {
            auto* e = impl<EnumValueObject>(entry);
            json je = json::object();
            if (e) {
                put(je, "Value", e->value);
                put(je, "Description", e->descriptionText);
                put(je, "Help", e->help);
            }
            a.push_back(je);
        }
        j["EnumValues"] = a;
    }
    if (!type->bitValues.empty()) {
        json a = json::array();
        for (const auto& [mask, entry] : type->bitValues) {
            auto* b = impl<BitEnumValueObject>(entry);
            json jb = json::object();
            if (b) {
                put(jb, "Value", b->value);
                put(jb, "Description", b->descriptionText);
                put(jb, "Help", b->help);
                // ClassFlags and StatusClasses follow the same three states as OutputClasses:
                // absent when unset, null when set but empty, otherwise the described object.
                if (b->classFlags) jb["ClassFlags"] = *b->classFlags ? json(describeObject(b->classFlags->get())) : json(nullptr);
                if (b->statusClasses) jb["StatusClasses"] = *b->statusClasses ? statusClasses(b->statusClasses->get()) : json(nullptr);
                put(jb, "Action", b->action);
            }
            a.push_back(jb);
        }
        j["BitValues"] = a;
    }
    if (type->indexArray) {
        auto* item = itemBase(type->indexArray.get());
        // An index array with a reference is written as that reference; otherwise the array object
        // itself is described.
        j["IndexArray"] = item && item->reference ? ref(item->reference.get()) : json(describeObject(type->indexArray.get()));
    }
    if (type->indexValues) {
        json a = json::array();
        if (auto* l = impl<IndexValueListObject>(type->indexValues))
            for (const auto& v : l->values) a.push_back(ToJson(v));
        j["IndexValues"] = a;
    }
    put(j, "TimeFormat", type->timeFormat);
    put(j, "TimeScale", type->timeScale);
    return j;
}

json actions(const ComPtr<hart::ItemRefList>& list) {
    auto* l = impl<ItemRefListObject>(list);
    // Unlike dataItems, an unrecognised list is described rather than turned into an empty array.
    return l ? refList(l->list.entries) : json(describeObject(list.get()));
}

json dataItems(const ComPtr<hart::DataItemList>& list) {
    json a = json::array();
    auto* l = impl<DataItemListObject>(list);
    // An unrecognised list yields an empty array, and unrecognised entries become empty objects,
    // so counts match the source list.
    if (!l) return a;
    for (const auto& d : l->list.entries) {
        auto* item = impl<DataItemObject>(d);
        json j = json::object();
        if (item) {
            put(j, "Kind", item->dataKind);
            put(j, "Constant", item->constant);
            put(j, "Reference", item->reference);
            put(j, "Mask", item->mask);
            put(j, "IsInfo", item->isInfo);
            put(j, "IsIndex", item->isIndex);
        }
        a.push_back(j);
    }
    return a;
}

void common(json& j, const ObjectBase& obj, const ItemBase& item) {
    // "Object" comes first for every recognised item, so ordered_json puts it at the head of each
    // item's output.
    j["Object"] = obj.kind();
    if (item.reference) j["Reference"] = ref(item.reference.get());
}
}  // namespace

json ToJson(const VARIANT& value) {
    Variant v;
    // VariantCopyInd follows a by-reference VARIANT to its target; if that fails, only the
    // original type name is reported and no "value" key is written.
    if (FAILED(VariantCopyInd(&v, &value))) return json{{"vt", vtName(value.vt)}};
    json j{{"vt", vtName(v.vt)}};
    switch (v.vt) {
        case VT_EMPTY:
        // Empty and null values keep just the "vt" key.
        case VT_NULL: break;
        case VT_I2: j["value"] = v.iVal; break;
        case VT_I4: j["value"] = v.lVal; break;
        case VT_UI1: j["value"] = v.bVal; break;
        case VT_R4: j["value"] = v.fltVal; break;
        case VT_R8: j["value"] = v.dblVal; break;
        // Any non-zero boolVal counts as true, not only VARIANT_TRUE.
        case VT_BOOL: j["value"] = v.boolVal != VARIANT_FALSE; break;
        case VT_BSTR: j["value"] = utf8(BStr::copy(v.bstrVal).view()); break;
        case VT_DISPATCH: j["value"] = describeObject(v.pdispVal); break;
        case VT_UNKNOWN: j["value"] = describeObject(v.punkVal); break;
        // Types without their own case, such as dates or arrays, fall back to render's text form.
        default: j["value"] = render(v); break;
    }
    return j;
}

json ToJson(IUnknown* object) {
    if (!object) return nullptr;
    json j = json::object();
    // The casts are tried in a fixed order: variable, command, menu, collection, array, unit
    // relation, method, then bare variable type. The first match wins.
    if (auto* v = impl<VariableItemObject>(object)) {
        common(j, *v, *v);
        put(j, "Label", v->label);
        put(j, "Help", v->help);
        // A missing or unrecognised class-flags object becomes an empty FlagMap, which put then
        // omits.
        put(j, "ClassFlags", impl<ClassFlagsObject>(v->classFlags) ? impl<ClassFlagsObject>(v->classFlags)->flags : FlagMap{});
        put(j, "Handling", v->handling);
        j["Type"] = variableType(v->type.get());
        put(j, "Validity", v->validity);
        put(j, "ConstantUnit", v->constantUnit);
        if (v->preReadActions) j["PreReadActions"] = actions(v->preReadActions);
        if (v->postEditActions) j["PostEditActions"] = actions(v->postEditActions);
        // Only a value other than VT_EMPTY is written, so an unassigned variable has no "Value"
        // key.
        if (v->value.vt != VT_EMPTY) j["Value"] = ToJson(v->value);
    } else if (auto* c = impl<CommandItemObject>(object)) {
        common(j, *c, *c);
        put(j, "Number", c->number);
        put(j, "Operation", c->operation);
        // "Transactions" is always written, as [] when the list is missing or unrecognised,
        // whereas "ResponseCodes" below appears only when its list is recognised.
        json transactions = json::array();
        if (auto* list = impl<TransactionListObject>(c->transactions))
            for (const auto& t : list->entries) {
                auto* tr = impl<TransactionObject>(t);
                json jt = json::object();
                if (tr) {
                    put(jt, "Number", tr->number);
                    if (tr->request) jt["Request"] = dataItems(tr->request);
                    if (tr->reply) jt["Reply"] = dataItems(tr->reply);
                }
                transactions.push_back(jt);
            }
        j["Transactions"] = transactions;
        if (auto* codes = impl<ResponseCodeListObject>(c->responseCodes)) {
            json a = json::array();
            for (const auto& r : codes->entries) {
                auto* rc = impl<ResponseCodeObject>(r);
                json jr = json::object();
                if (rc) {
                    put(jr, "Code", rc->code);
                    put(jr, "Type", rc->codeType);
                    put(jr, "Description", rc->descriptionText);
                    put(jr, "Help", rc->help);
                }
                a.push_back(jr);
            }
            j["ResponseCodes"] = a;
        }
    } else if (auto* m = impl<MenuItemObject>(object)) {
        common(j, *m, *m);
        put(j, "Label", m->label);
        if (auto* list = impl<MenuEntryListObject>(m->entries)) {
            json a = json::array();
            for (const auto& e : list->list.entries) {
                auto* entry = impl<MenuEntryObject>(e);
                json je = json::object();
                if (entry) {
                    put(je, "Item", entry->item);
                    put(je, "Qualifiers", entry->qualifiers);
                }
                a.push_back(je);
            }
            j["Entries"] = a;
        }
    } else if (auto* col = impl<CollectionItemObject>(object)) {
        common(j, *col, *col);
        put(j, "Label", col->label);
        if (auto* list = impl<CollectionMemberListObject>(col->members)) {
            json a = json::array();
            for (const auto& mm : list->entries) {
                auto* member = impl<CollectionMemberObject>(mm);
                json jm = json::object();
                if (member) {
                    put(jm, "Name", member->name);
                    put(jm, "Item", member->item);
                    put(jm, "Description", member->descriptionText);
                    put(jm, "Help", member->help);
                }
                a.push_back(jm);
            }
            j["Members"] = a;
        }
    } else if (auto* arr = impl<ArrayItemObject>(object)) {
        common(j, *arr, *arr);
        put(j, "Help", arr->help);
        if (auto* list = impl<ArrayElementListObject>(arr->elements)) {
            json a = json::array();
            for (const auto& e : list->list.entries) {
                auto* element = impl<ArrayElementObject>(e);
                json je = json::object();
                if (element) {
                    put(je, "Index", element->index);
                    put(je, "Item", element->item);
                    put(je, "Description", element->descriptionText);
                    put(je, "Help", element->help);
                }
                a.push_back(je);
            }
            j["Elements"] = a;
        }
    } else if (auto* rel = impl<UnitRelationItemObject>(object)) {
        common(j, *rel, *rel);
        put(j, "UnitVariable", rel->unitVariable);
        if (auto* list = impl<UnitRelationMemberListObject>(rel->members)) j["Members"] = refList(list->entries);
    } else if (auto* method = impl<MethodItemObject>(object)) {
        common(j, *method, *method);
        put(j, "Label", method->label);
        put(j, "Help", method->help);
        put(j, "Validity", method->validity);
    } else if (auto* t = impl<VariableTypeObject>(object)) {
        // A bare variable type replaces the whole object, so it carries no "Object" key.
        j = variableType(t);
    } else {
        // The fallback for unknown objects stores describeObject's text under "Object" instead of
        // the kind name.
        j["Object"] = describeObject(object);
    }
    return j;
}

}  // namespace rt
