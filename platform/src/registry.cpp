// The in-memory registry tree: HKEY_CLASSES_ROOT and HKEY_LOCAL_MACHINE, keys with
// subkeys in creation order and named values, reached through Win32-shaped calls.
#include "platform/registry.h"

#include "nocase.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// One named value of a key; the type is stored as the caller gave it and the data as raw bytes,
// and names are matched without regard to case by findValue.
struct Value {
    std::u16string name;  // empty: the key's default value
    DWORD type = REG_NONE;
    std::vector<std::uint8_t> data;
};

// A key in the tree. `deleted` is set by markDeleted so that a handle still holding the node gets
// ERROR_KEY_DELETED instead of reaching a key that is no longer linked into the tree.
struct Node {
    std::u16string name;
    std::vector<std::shared_ptr<Node>> children;  // in creation order
    std::vector<Value> values;
    bool deleted = false;
};

}  // namespace

// An open key handle. The predefined roots are static handles that are never freed.
struct RegKey {
    // Shared ownership keeps a removed node alive while a handle still points at it, so such a
    // handle resolves to a node flagged deleted rather than to freed memory.
    std::shared_ptr<Node> node;
};

namespace {

// Only the addresses of these two objects matter: they are the root HKEY values, and resolve and
// sharedOf map them to the Tree's current root nodes, so their own `node` stays empty.
RegKey g_classesRoot;
RegKey g_localMachine;

// The single lock guards both roots and the open-handle set; the helpers below assume the caller
// already holds it.
struct Tree {
    std::mutex lock;
    std::shared_ptr<Node> classesRoot = std::make_shared<Node>();
    std::shared_ptr<Node> localMachine = std::make_shared<Node>();
    std::unordered_set<RegKey*> open;  // handles given out and not yet closed
};

// A function-local static is built on first use, so calls made during other static initialisation
// still find a constructed tree.
Tree& tree() {
    static Tree t;
    return t;
}

using platform_detail::sameNoCase;

// A null name becomes an empty view: as a value name it addresses the default value, and as a path
// it yields no components, which means the starting key itself.
std::u16string_view viewOf(const OLECHAR* s) { return s ? std::u16string_view(s) : std::u16string_view(); }

// The node behind a handle; null for a handle that is not open. Call under the lock.
Node* resolve(HKEY key, LONG* error) {
    // Roots are recognised by address; any other handle must be in the open set before it is
    // dereferenced, so a closed or never-issued pointer yields ERROR_INVALID_HANDLE.
    Tree& t = tree();
    Node* n = nullptr;
    if (key == &g_classesRoot)
        n = t.classesRoot.get();
    else if (key == &g_localMachine)
        n = t.localMachine.get();
    else if (key && t.open.count(key))
        n = key->node.get();
    if (!n) {
        *error = ERROR_INVALID_HANDLE;
        return nullptr;
    }
    if (n->deleted) {
        *error = ERROR_KEY_DELETED;
        return nullptr;
    }
    return n;
}

// Splits on backslashes and drops empty parts, so u"CLSID\\\\{x}\\" gives [CLSID, {x}], while u""
// or u"\\" gives none.
std::vector<std::u16string_view> components(std::u16string_view path) {
    std::vector<std::u16string_view> parts;
    while (!path.empty()) {
        std::size_t cut = path.find(u'\\');
        std::u16string_view part = path.substr(0, cut);
        if (!part.empty()) parts.push_back(part);
        if (cut == std::u16string_view::npos) break;
        path.remove_prefix(cut + 1);
    }
    return parts;
}

// Returns the slot inside `children` so that a caller can erase it by index; any change to
// `children` invalidates the pointer.
std::shared_ptr<Node>* findChild(Node& n, std::u16string_view name) {
    for (auto& c : n.children)
        if (sameNoCase(c->name, name)) return &c;
    return nullptr;
}

Value* findValue(Node& n, std::u16string_view name) {
    for (auto& v : n.values)
        if (sameNoCase(v.name, name)) return &v;
    return nullptr;
}

// Walks `path` from `from`; with `create`, makes missing keys. Null when a key is missing.
std::shared_ptr<Node> walk(const std::shared_ptr<Node>& from, std::u16string_view path, bool create, bool* created) {
    std::shared_ptr<Node> n = from;
    if (created) *created = false;
    // Components are matched without regard to case, and new keys keep the caller's spelling;
    // `created` turns true if any component had to be made.
    for (std::u16string_view part : components(path)) {
        if (auto* c = findChild(*n, part)) {
            n = *c;
        } else if (create) {
            // If an allocation throws partway through, the keys already added stay in the tree.
            auto child = std::make_shared<Node>();
            child->name = std::u16string(part);
            n->children.push_back(child);
            n = child;
            if (created) *created = true;
        } else {
            return nullptr;
        }
    }
    return n;
}

// Does not check the open set, so it must only be called after resolve succeeded, under the lock.
std::shared_ptr<Node> sharedOf(HKEY key) {
    Tree& t = tree();
    if (key == &g_classesRoot) return t.classesRoot;
    if (key == &g_localMachine) return t.localMachine;
    return key->node;
}

// Flags the whole subtree and empties it, so a handle to any descendant fails with
// ERROR_KEY_DELETED, and each node is freed once no handle holds it.
void markDeleted(Node& n) {
    n.deleted = true;
    for (auto& c : n.children) markDeleted(*c);
    n.children.clear();
    n.values.clear();
}

// Every open makes a new RegKey, even for a key that is already open, and each one must be closed
// on its own.
LONG openHandle(std::shared_ptr<Node> node, HKEY* out) {
    auto* h = new (std::nothrow) RegKey{std::move(node)};
    if (!h) return ERROR_OUTOFMEMORY;
    tree().open.insert(h);
    *out = h;
    return ERROR_SUCCESS;
}

// Removes the subkey `path` of `key` (the last component from its parent).
LONG deleteKey(HKEY key, const OLECHAR* subKey, bool withChildren) {
    // Unlike open and create, a null path is refused, and an empty or all-backslash path is
    // refused below, so a key can never delete itself.
    if (!subKey) return ERROR_INVALID_PARAMETER;
    std::lock_guard g(tree().lock);
    LONG error = ERROR_SUCCESS;
    if (!resolve(key, &error)) return error;
    auto parts = components(subKey);
    if (parts.empty()) return ERROR_INVALID_PARAMETER;
    std::shared_ptr<Node> parent = sharedOf(key);
    // Walks every component but the last to reach the parent; a missing key on the way gives
    // ERROR_FILE_NOT_FOUND.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        auto* c = findChild(*parent, parts[i]);
        if (!c) return ERROR_FILE_NOT_FOUND;
        parent = *c;
    }
    auto* c = findChild(*parent, parts.back());
    if (!c) return ERROR_FILE_NOT_FOUND;
    // Only subkeys block a plain delete; values do not.
    if (!withChildren && !(*c)->children.empty()) return ERROR_KEY_HAS_CHILDREN;
    // Marked before the erase, because erasing invalidates `c` and may drop the last reference to
    // the node.
    markDeleted(**c);
    parent->children.erase(parent->children.begin() + (c - parent->children.data()));
    return ERROR_SUCCESS;
}

}  // namespace

HKEY const HKEY_CLASSES_ROOT = &g_classesRoot;
HKEY const HKEY_LOCAL_MACHINE = &g_localMachine;

// `options` and `access` are ignored; a null or empty subKey gives a new handle to `key` itself,
// which needs its own RegCloseKey.
PLATFORM_API LONG RegOpenKeyExW(HKEY key, const OLECHAR* subKey, DWORD options, DWORD access, HKEY* out) {
    if (!out) return ERROR_INVALID_PARAMETER;
    *out = nullptr;
    std::lock_guard g(tree().lock);
    LONG error = ERROR_SUCCESS;
    if (!resolve(key, &error)) return error;
    std::shared_ptr<Node> n = walk(sharedOf(key), viewOf(subKey), false, nullptr);
    if (!n) return ERROR_FILE_NOT_FOUND;
    return openHandle(std::move(n), out);
}

// The reserved, class, options, access and security arguments are ignored.
PLATFORM_API LONG RegCreateKeyExW(HKEY key, const OLECHAR* subKey, DWORD reserved, OLECHAR* cls, DWORD options,
                                  DWORD access, void* security, HKEY* out, DWORD* disposition) {
    if (!out) return ERROR_INVALID_PARAMETER;
    *out = nullptr;
    std::lock_guard g(tree().lock);
    LONG error = ERROR_SUCCESS;
    if (!resolve(key, &error)) return error;
    bool created = false;
    std::shared_ptr<Node> n;
    try {
        n = walk(sharedOf(key), viewOf(subKey), true, &created);
    } catch (const std::bad_alloc&) {
        return ERROR_OUTOFMEMORY;
    }
    // With an existing path "A\\B" plus a new "C", the disposition is REG_CREATED_NEW_KEY.
    if (disposition) *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    return openHandle(std::move(n), out);
}

PLATFORM_API LONG RegCloseKey(HKEY key) {
    // Root handles are never freed; any other handle is freed only when it is still in the open
    // set, so a second close returns ERROR_INVALID_HANDLE.
    if (key == &g_classesRoot || key == &g_localMachine) return ERROR_SUCCESS;
    std::lock_guard g(tree().lock);
    if (!key || !tree().open.erase(key)) return ERROR_INVALID_HANDLE;
    delete key;
    return ERROR_SUCCESS;
}

PLATFORM_API LONG RegEnumKeyExW(HKEY key, DWORD index, OLECHAR* name, DWORD* nameChars, DWORD* reserved,
                                OLECHAR* cls, DWORD* clsChars, void* lastWrite) {
    if (!name || !nameChars) return ERROR_INVALID_PARAMETER;
    std::lock_guard g(tree().lock);
    LONG error = ERROR_SUCCESS;
    Node* n = resolve(key, &error);
    if (!n) return error;
    // Indexes follow creation order, and deleting a subkey shifts the later ones down.
    if (index >= n->children.size()) return ERROR_NO_MORE_ITEMS;
    const std::u16string& childName = n->children[index]->name;
    DWORD length = static_cast<DWORD>(childName.size());
    // Room for the terminator is needed: for "CLSID" (5 chars) *nameChars must be at least 6,
    // otherwise it is set to 5 with ERROR_MORE_DATA; on success it holds 5.
    if (*nameChars < length + 1) {
        *nameChars = length;
        return ERROR_MORE_DATA;
    }
    std::memcpy(name, childName.data(), length * sizeof(OLECHAR));
    name[length] = u'\0';
    *nameChars = length;
    // No class names are kept, so an empty class is reported.
    if (clsChars) {
        if (cls && *clsChars) cls[0] = u'\0';
        *clsChars = 0;
    }
    return ERROR_SUCCESS;
}

PLATFORM_API LONG RegQueryValueExW(HKEY key, const OLECHAR* valueName, DWORD* reserved, DWORD* type,
                                   std::uint8_t* data, DWORD* dataBytes) {
    if (data && !dataBytes) return ERROR_INVALID_PARAMETER;
    std::lock_guard g(tree().lock);
    LONG error = ERROR_SUCCESS;
    Node* n = resolve(key, &error);
    if (!n) return error;
    Value* v = findValue(*n, viewOf(valueName));
    if (!v) return ERROR_FILE_NOT_FOUND;
    if (type) *type = v->type;
    DWORD size = static_cast<DWORD>(v->data.size());
    // With a size pointer but no buffer, only the size is reported.
    if (!dataBytes) return ERROR_SUCCESS;
    if (data) {
        // When the buffer is too small, the needed size is reported and nothing is copied.
        if (*dataBytes < size) {
            *dataBytes = size;
            return ERROR_MORE_DATA;
        }
        if (size) std::memcpy(data, v->data.data(), size);
    }
    *dataBytes = size;
    return ERROR_SUCCESS;
}

PLATFORM_API LONG RegSetValueExW(HKEY key, const OLECHAR* valueName, DWORD reserved, DWORD type,
                                 const std::uint8_t* data, DWORD dataBytes) {
    if (!data && dataBytes) return ERROR_INVALID_PARAMETER;
    std::lock_guard g(tree().lock);
    LONG error = ERROR_SUCCESS;
    Node* n = resolve(key, &error);
    if (!n) return error;
    try {
        std::vector<std::uint8_t> bytes(data, data + dataBytes);
        // Strings are kept with their terminator, whether or not the caller counted it.
        if (type == REG_SZ || type == REG_EXPAND_SZ || type == REG_MULTI_SZ) {
            // An odd byte count is first padded to a whole UTF-16 unit. For example, u"ab" given
            // as 4 bytes (61 00 62 00) gets 00 00 appended, while 6 bytes that already end in 00
            // 00 are kept as they are.
            if (bytes.size() % 2) bytes.push_back(0);
            if (bytes.size() < 2 || bytes[bytes.size() - 1] != 0 || bytes[bytes.size() - 2] != 0)
                bytes.insert(bytes.end(), {0, 0});
        }
        std::u16string_view name = viewOf(valueName);
        Value* v = findValue(*n, name);
        // A new value is appended; an existing one is overwritten in place, keeping its position
        // and its original spelling.
        if (!v) v = &n->values.emplace_back(Value{std::u16string(name), type, {}});
        v->type = type;
        v->data = std::move(bytes);
    } catch (const std::bad_alloc&) {
        return ERROR_OUTOFMEMORY;
    }
    return ERROR_SUCCESS;
}

PLATFORM_API LONG RegDeleteValueW(HKEY key, const OLECHAR* valueName) {
    std::lock_guard g(tree().lock);
    LONG error = ERROR_SUCCESS;
    Node* n = resolve(key, &error);
    if (!n) return error;
    Value* v = findValue(*n, viewOf(valueName));
    if (!v) return ERROR_FILE_NOT_FOUND;
    n->values.erase(n->values.begin() + (v - n->values.data()));
    return ERROR_SUCCESS;
}

PLATFORM_API LONG RegDeleteKeyW(HKEY key, const OLECHAR* subKey) { return deleteKey(key, subKey, false); }

// With a subkey, the subkey is removed along with everything below it.
PLATFORM_API LONG RegDeleteTreeW(HKEY key, const OLECHAR* subKey) {
    if (subKey) return deleteKey(key, subKey, true);
    // No subkey: empty the key itself of subkeys and values, keeping the key.
    std::lock_guard g(tree().lock);
    LONG error = ERROR_SUCCESS;
    Node* n = resolve(key, &error);
    if (!n) return error;
    // Handles to `key` itself stay valid; only its descendants are flagged deleted.
    for (auto& c : n->children) markDeleted(*c);
    n->children.clear();
    n->values.clear();
    return ERROR_SUCCESS;
}

// Creates the path under `root` as needed and writes `value` as REG_SZ with its terminator
// counted: "abc" gives 4 units, which is 8 bytes.
PLATFORM_API LONG RegSetStringValue(HKEY root, std::u16string_view keyPath, const OLECHAR* valueName,
                                    std::u16string_view value) {
    std::u16string path(keyPath);
    HKEY key = nullptr;
    LONG error = RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &key, nullptr);
    if (error != ERROR_SUCCESS) return error;
    std::u16string text(value);
    error = RegSetValueExW(key, valueName, 0, REG_SZ, reinterpret_cast<const std::uint8_t*>(text.c_str()),
                           static_cast<DWORD>((text.size() + 1) * sizeof(OLECHAR)));
    // The key is closed even when the write failed, and the write's error is returned.
    RegCloseKey(key);
    return error;
}

PLATFORM_API bool RegKeyNamesEqual(std::u16string_view a, std::u16string_view b) { return sameNoCase(a, b); }

// The old roots are flagged and replaced, so handles into the old tree fail with ERROR_KEY_DELETED
// (they stay in the open set until closed), while the root handles, matched by address, reach the
// new empty roots.
PLATFORM_API void RegResetForTesting() {
    Tree& t = tree();
    std::lock_guard g(t.lock);
    markDeleted(*t.classesRoot);
    markDeleted(*t.localMachine);
    t.classesRoot = std::make_shared<Node>();
    t.localMachine = std::make_shared<Node>();
}
