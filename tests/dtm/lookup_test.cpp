// Business-object lookup: the sub device type from the device-type XML and the family
// whose business object serves it.
#include "dtm_fixture.h"

namespace dtm_test {
namespace {

using Values = std::map<std::u16string, std::u16string>;

// One family key to install: its name, the named values written under it, and the sub device type
// subkeys created beneath it.
struct Family {
    std::u16string name;
    Values values;
    std::vector<std::u16string> subDeviceTypes;
};

// expectedProgId is compared with the FDTClassName left after the lookup, so an empty one means
// the class name put before the lookup is still there.
struct LookupCase {
    const char* what;
    std::vector<Family> families;
    std::u16string subDeviceType;
    std::u16string expectedProgId;  // empty: no family serves it
};
// Gives each parameterized case its `what` text as its printed name in failure output.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.what; }

class LookupTest : public DtmTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(LookupTest, ChoosesTheFamilyThatServesTheSubDeviceType) {
    const LookupCase& c = GetParam();
    // Families go in before makeDtm, so they are in place when the lookup runs.
    for (const auto& f : c.families) installFamily(f.name, f.values, f.subDeviceTypes);
    auto dtm = makeDtm();
    // "Before" is a marker: a lookup that finds no family leaves it, and one that finds a family
    // replaces it with that family's ProgID.
    ASSERT_EQ(dtm->put_FDTClassName(BStr(u"Before").get()), S_OK);
    VARIANT_BOOL out = VARIANT_TRUE;
    // No business object is registered, so creation fails after the lookup.
    EXPECT_EQ(initNew(dtm, c.subDeviceType, &out), E_UNEXPECTED);
    EXPECT_EQ(out, VARIANT_FALSE);
    // For "Tulo (Id: Device.17)" and a family subkey "Tulo " the key matches, and "Before" becomes
    // "Q.BO". For "Tulo" against a subkey "Other", "Before" stays.
    EXPECT_EQ(fdtClassName(dtm), c.expectedProgId.empty() ? u"Before" : c.expectedProgId);
}

// A ProgId value of 100 units, with kLong.substr(1) one unit shorter, so the two cases below sit
// on either side of the length the lookup accepts.
const std::u16string kLong(100, u'P');

INSTANTIATE_TEST_SUITE_P(
    Families, LookupTest,
    ::testing::Values(
        LookupCase{"key is the text before (Id: Device.",
                   {{u"QORS", {{u"ProgId", u"Q.BO"}}, {u"Tulo "}}}, u"Tulo (Id: Device.17)", u"Q.BO"},
        LookupCase{"subkeys match without regard to case", {{u"qors", {{u"ProgId", u"Q.BO"}}, {u"TULO"}}}, u"tulo", u"Q.BO"},
        LookupCase{"QORS lacks the subkey, X marked QORS has it",
                   {{u"QORS", {{u"ProgId", u"Q.BO"}}, {}}, {u"X", {{u"Family", u"QORS"}, {u"ProgId", u"X.BO"}}, {u"Tulo"}}},
                   u"Tulo", u"X.BO"},
        LookupCase{"a family of another runtime is never chosen",
                   {{u"Y", {{u"Family", u"OTHER"}, {u"ProgId", u"Y.BO"}}, {u"Tulo"}}}, u"Tulo", u""},
        LookupCase{"the Family value compares case-sensitively",
                   {{u"Y", {{u"Family", u"qors"}, {u"ProgId", u"Y.BO"}}, {u"Tulo"}}}, u"Tulo", u""},
        LookupCase{"QORS needs no Family value", {{u"QORS", {{u"MainLib", u"Lib"}}, {u"Tulo"}}}, u"Tulo",
                   u"Lib.clsFDT12BusinessObject"},
        LookupCase{"ProgId wins over MainLib",
                   {{u"QORS", {{u"ProgId", u"P.BO"}, {u"MainLib", u"Lib"}}, {u"Tulo"}}}, u"Tulo", u"P.BO"},
        LookupCase{"neither value gives the default", {{u"QORS", {}, {u"Tulo"}}}, u"Tulo",
                   u"KVXHQORSLib.clsFDT12BusinessObject"},
        LookupCase{"a ProgId of 100 bytes counts as absent",
                   {{u"QORS", {{u"ProgId", kLong}, {u"MainLib", u"Lib"}}, {u"Tulo"}}}, u"Tulo",
                   u"Lib.clsFDT12BusinessObject"},
        LookupCase{"a ProgId of 99 bytes is used",
                   {{u"QORS", {{u"ProgId", kLong.substr(1)}}, {u"Tulo"}}}, u"Tulo", kLong.substr(1)},
        LookupCase{"no family serves it", {{u"QORS", {{u"ProgId", u"Q.BO"}}, {u"Other"}}}, u"Tulo", u""},
        LookupCase{"a path separator does not reach a deeper key",
                   {{u"QORS", {{u"ProgId", u"Q.BO"}}, {u"A\\B"}}}, u"A\\B", u""},
        LookupCase{"an empty key does not match the family key itself",
                   {{u"QORS", {{u"ProgId", u"Q.BO"}}, {u"Tulo"}}}, u"(Id: Device.1)", u""}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// One XML text given to IDtm::InitNew, whether a subDeviceType attribute should be found in it,
// and the value expected if so.
struct XmlCase {
    std::u16string xml;
    bool found;
    std::u16string value;
};
// Units of 0x80 and above print as '?', so the failure output stays readable for any XML.
void PrintTo(const XmlCase& c, std::ostream* os) {
    for (char16_t ch : c.xml) *os << (ch < 0x80 ? static_cast<char>(ch) : '?');
}

class SubDeviceTypeTest : public DtmTest, public ::testing::WithParamInterface<XmlCase> {};

TEST_P(SubDeviceTypeTest, ScansTheXmlText) {
    const XmlCase& c = GetParam();
    auto dtm = makeDtm();
    // "old" shows whether the scan stored anything: when no value is found it must still be there.
    ASSERT_EQ(dtm->put_SubDeviceType(BStr(u"old").get()), S_OK);
    auto idtm = as<IDtm>(dtm);
    VARIANT_BOOL out = VARIANT_TRUE;
    const HRESULT h = idtm->InitNew(BStr(c.xml).get(), &out);
    // Found: creation is tried (and fails); not found: nothing is tried.
    EXPECT_EQ(h, c.found ? E_UNEXPECTED : S_OK);
    EXPECT_EQ(out, VARIANT_FALSE);
    BStr value;
    ASSERT_EQ(dtm->get_SubDeviceType(value.put()), S_OK);
    // A found empty value ("subDeviceType=\"\"") replaces "old" with "". A bare attribute, an
    // unquoted value or a quote that never closes leaves "old".
    EXPECT_EQ(value.str(), c.found ? c.value : u"old");
}

INSTANTIATE_TEST_SUITE_P(
    Xml, SubDeviceTypeTest,
    ::testing::Values(XmlCase{u"<a subDeviceType=\"Tulo\"/>", true, u"Tulo"},
                      XmlCase{u"<a subDeviceType = 'say \"hi\"' x=\"y\"/>", true, u"say \"hi\""},
                      XmlCase{u"<a subDeviceType=\"it's\"/>", true, u"it's"},
                      XmlCase{u"<a subDeviceType=\"\"/>", true, u""},
                      XmlCase{u"subDeviceType junk = x \"v\"", true, u"v"},
                      XmlCase{u"<a deviceType=\"Tulo\"/>", false, u""},
                      XmlCase{u"<a subDeviceType/>", false, u""},
                      XmlCase{u"<a subDeviceType=Tulo/>", false, u""},
                      XmlCase{u"<a subDeviceType=\"Tulo/>", false, u""},
                      XmlCase{u"", false, u""}));

// The family subkey is written as "T?lo" because U+0416 has no place in the ANSI code page and
// turns into '?'. The lookup therefore matches that family, and the stored sub device type reads
// back with '?'.
TEST_F(DtmTest, CharactersOutsideTheAnsiCodePageDoNotSurvive) {
    installFamily(u"QORS", {{u"ProgId", u"Q.BO"}}, {u"T?lo"});
    auto dtm = makeDtm();
    EXPECT_EQ(initNew(dtm, u"T\u0416lo"), E_UNEXPECTED);
    BStr value;
    ASSERT_EQ(dtm->get_SubDeviceType(value.put()), S_OK);
    EXPECT_EQ(value.str(), u"T?lo");
    EXPECT_EQ(fdtClassName(dtm), u"Q.BO");
}

// The family key is "qors", its ProgId "Qors.Bo" and the registered class "QORS.BO". Creation
// still succeeds, so neither comparison depends on case.
TEST_F(DtmTest, TheFamilyTheLookupChoosesIsCreatedWhateverTheCaseOfItsKeyAndProgId) {
    installFamily(u"qors", {{u"ProgId", u"Qors.Bo"}}, {u"Tulo"});  // no Family value needed
    auto& script = addBusinessClass(u"QORS.BO");
    auto dtm = makeDtm();
    VARIANT_BOOL out = VARIANT_FALSE;
    EXPECT_EQ(initNew(dtm, u"Tulo", &out), S_OK);
    EXPECT_EQ(out, VARIANT_TRUE);
    EXPECT_EQ(script.created, 1);

    // A ProgID put by hand names the same class in any case; another one is still refused.
    auto byHand = makeDtm();
    ASSERT_EQ(byHand->put_FDTClassName(BStr(u"qors.bo").get()), S_OK);
    // Asking for IDtm makes the object create its business object from the ProgID put by hand, and
    // created goes from 1 to 2.
    as<IDtm>(byHand);
    EXPECT_EQ(script.created, 2);
    addBusinessClass(u"Other.BO");
    auto stranger = makeDtm();
    ASSERT_EQ(stranger->put_FDTClassName(BStr(u"Other.BO").get()), S_OK);
    // "Other.BO" is a registered class but no installed family names it. The lookup for "Unknown"
    // finds nothing, and the object still refuses to create it.
    EXPECT_EQ(initNew(stranger, u"Unknown"), E_UNEXPECTED);
}

// The 200-unit family name does not fit the name buffer. The enumeration stops there, so "X" is
// not chosen either, although it also serves "Tulo" and is marked QORS, and the class name stays
// empty.
TEST_F(DtmTest, FamilyNamesTooLongForTheNameBufferEndTheEnumeration) {
    installFamily(std::u16string(200, u'F'), {{u"Family", u"QORS"}, {u"ProgId", u"F.BO"}}, {u"Tulo"});
    installFamily(u"X", {{u"Family", u"QORS"}, {u"ProgId", u"X.BO"}}, {u"Tulo"});
    auto dtm = makeDtm();
    EXPECT_EQ(initNew(dtm, u"Tulo"), E_UNEXPECTED);
    EXPECT_EQ(fdtClassName(dtm), u"");
}

}  // namespace
}  // namespace dtm_test
