// Forwarding of the FDT calls, the device-type catalogue merge, CExternalPropertyBag and
// the library's COM server exports.
#include "dtm_fixture.h"
#include "merge.h"

#include <stdexcept>

namespace dtm_test {
namespace {

TEST_F(DtmTest, CallsWithoutInnerObjectSucceedWithThePresetOut) {
    auto dtm = makeDtm();
    auto idtm = as<IDtm>(dtm);
    VARIANT_BOOL out = VARIANT_TRUE;
    EXPECT_EQ(idtm->Config(nullptr, &out), S_OK);
    EXPECT_EQ(out, VARIANT_FALSE);
    // A non-null string goes in so the test can see the call overwrite the out with null; stale
    // keeps the pointer so the test can free that string itself afterwards.
    BSTR functions = SysAllocString(u"stale");
    BSTR stale = functions;
    EXPECT_EQ(idtm->GetFunctions(nullptr, &functions), S_OK);
    EXPECT_EQ(functions, nullptr);
    SysFreeString(stale);
    EXPECT_EQ(as<IFdtCommunicationEvents>(dtm)->OnAbort(nullptr), S_OK);
    // The only failure here comes from a null out pointer, which is checked even though nothing
    // would be forwarded.
    EXPECT_EQ(idtm->Config(nullptr, nullptr), E_POINTER);
    // No runtime is installed, so the inner object that the helper's sub-device type asks for
    // cannot be made and InitNew answers E_UNEXPECTED. A plain InitNew whose document names no
    // sub-device type still answers S_OK with the preset out.
    EXPECT_EQ(initNew(dtm, u"Tulo", &out), E_UNEXPECTED);
    EXPECT_EQ(idtm->InitNew(BStr(u"<a/>").get(), &out), S_OK);
}

// Each forwarded call reaches the scripted inner object with its arguments, and the script's
// result comes back unchanged.
TEST_F(DtmTest, CallsReachTheInnerObjectWithTheirArgumentsAndResults) {
    auto& script = installRuntime();
    auto dtm = makeDtm();
    ASSERT_EQ(initNew(dtm, u"Tulo"), S_OK);
    VARIANT_BOOL out = VARIANT_FALSE;
    BStr text;
    EXPECT_EQ(as<IDtmParameter>(dtm)->SetParameters(BStr(u"p").get(), BStr(u"<x/>").get(), &out), S_OK);
    EXPECT_EQ(out, VARIANT_TRUE);
    EXPECT_EQ(as<IDtmParameter>(dtm)->GetParameters(BStr(u"p").get(), text.put()), S_OK);
    // The scripted inner object answers GetParameters with an element named after the member, so
    // the text proves the result came from it.
    EXPECT_EQ(text.str(), u"<GetParameters/>");
    // IDtmOnlineDiagnosis::Compare and IDtmDiagnosis::Compare share a name but reach different
    // script members, OnlineCompare and Compare, as the counts below check.
    EXPECT_EQ(as<IDtmOnlineDiagnosis>(dtm)->Compare(text.put()), S_OK);
    EXPECT_EQ(as<IDtmDiagnosis>(dtm)->Compare(&out), S_OK);
    EXPECT_EQ(as<IFdtEvents>(dtm)->OnParameterChanged(BStr(u"tag").get(), BStr(u"<p/>").get()), S_OK);
    EXPECT_EQ(as<IFdtCommunicationEvents>(dtm)->OnTransactionResponse(BStr(u"1").get(), nullptr), S_OK);
    ASSERT_EQ(script.of("SetParameters").size(), 1u);
    EXPECT_EQ(script.of("SetParameters")[0].args, (std::vector<std::u16string>{u"p", u"<x/>"}));
    // A null argument is recorded by the script as the text null, so a null pointer is passed on
    // as it was given.
    EXPECT_EQ(script.of("OnTransactionResponse")[0].args, (std::vector<std::u16string>{u"1", u"null"}));
    EXPECT_EQ(script.count("OnlineCompare"), 1u);
    EXPECT_EQ(script.count("Compare"), 1u);

    // A failing HRESULT from the inner object is returned as it is, not replaced by E_FAIL.
    script.results = {{"Verify", E_ACCESSDENIED}};
    EXPECT_EQ(as<IDtmDiagnosis>(dtm)->Verify(&out), E_ACCESSDENIED);
    // When the inner member raises, the outcomes differ by call: UploadRequest answers E_FAIL,
    // while Environment answers S_OK and sets its out to VARIANT_FALSE, as the next lines check.
    script.raising = {"UploadRequest", "Environment"};
    EXPECT_EQ(as<IDtmOnlineParameter>(dtm)->UploadRequest(nullptr, nullptr, &out), E_FAIL);
    out = VARIANT_TRUE;
    EXPECT_EQ(as<IDtm>(dtm)->Environment(BStr(u"tag").get(), nullptr, &out), S_OK);
    EXPECT_EQ(out, VARIANT_FALSE);
}

TEST_F(DtmTest, InterfacesTheInnerObjectLacksGiveEFailOrENotImpl) {
    auto& script = installRuntime();
    // The inner object refuses these two interfaces, so calls through them cannot be forwarded.
    script.refused = {IDtmChannel::iid, IFdtCommunicationEvents::iid};
    auto dtm = makeDtm();
    ASSERT_EQ(initNew(dtm, u"Tulo"), S_OK);
    // The entry object's own interface, reached before the inner object was known.
    auto fresh = makeDtm();
    // The pointers are taken before initNew, while only the entry object existed, so they are the
    // entry object's own and stay usable after the inner object appears.
    auto channel = as<IDtmChannel>(fresh);
    auto events = as<IFdtCommunicationEvents>(fresh);
    ASSERT_EQ(initNew(fresh, u"Tulo"), S_OK);
    IDispatch* channels = nullptr;
    // Through a refused interface GetChannels fails with E_FAIL, but the OnAbort event answers
    // E_NOTIMPL.
    EXPECT_EQ(channel->GetChannels(&channels), E_FAIL);
    EXPECT_EQ(events->OnAbort(nullptr), E_NOTIMPL);
}

// ---------------------------------------------------------------------------
// The device-type catalogue
// ---------------------------------------------------------------------------

TEST(MergeScanTest, SearchesStayInsideTheText) {
    using dtm::FindLastSubstring;
    using dtm::FindSubstring;
    // FindSubstring returns the first match that starts at or after the given position. Starting
    // at 1 in abcabc skips the match at 0 and finds the one at 3.
    EXPECT_EQ(FindSubstring(0, "abcabc", "abc"), 0u);
    EXPECT_EQ(FindSubstring(1, "abcabc", "abc"), 3u);
    // A pattern longer than the text, or a start past its end, gives no match instead of reading
    // outside the text.
    EXPECT_EQ(FindSubstring(0, "ab", "abc"), std::nullopt);
    EXPECT_EQ(FindSubstring(7, "abcabc", "abc"), std::nullopt);
    // FindLastSubstring counts its first argument back from the end of the text. With 0 the last
    // match, at 3, is found. With 1 the match must end before position 5, so only the one at 0
    // fits. With 5 just one character is left and nothing matches.
    EXPECT_EQ(FindLastSubstring(0, "abcabc", "abc"), 3u);
    EXPECT_EQ(FindLastSubstring(1, "abcabc", "abc"), 0u);
    EXPECT_EQ(FindLastSubstring(0, "abc", "abc"), 0u);
    EXPECT_EQ(FindLastSubstring(5, "abcabc", "abc"), std::nullopt);
    // An empty text gives no match.
    EXPECT_EQ(FindLastSubstring(0, "", "abc"), std::nullopt);
}

TEST(MergeScanTest, DeviceTypeElementIsNotTheCatalogueWrapper) {
    using dtm::FindDeviceTypeElement;
    // The wrapper tag is 20 characters long, and the device-type tag starts right after it. An
    // opening tag that is followed by s is the wrapper and is skipped.
    EXPECT_EQ(FindDeviceTypeElement("<fdt:DtmDeviceTypes><fdt:DtmDeviceType n=\"x\"/>"), 20u);
    EXPECT_EQ(FindDeviceTypeElement("<fdt:DtmDeviceType>"), 0u);
    EXPECT_EQ(FindDeviceTypeElement("<fdt:DtmDeviceType/>"), 0u);
    // A device-type tag cut off at the end of the text still counts as a match at 0.
    EXPECT_EQ(FindDeviceTypeElement("<fdt:DtmDeviceType"), 0u);
    // A text that holds only the wrapper and its closing tag has no device-type element.
    EXPECT_EQ(FindDeviceTypeElement("<fdt:DtmDeviceTypes></fdt:DtmDeviceTypes>"), std::nullopt);

    // Two catalogues that wrap their device types: the result keeps one wrapper.
    std::string merged =
        "<r><fdt:DtmDeviceTypes><fdt:DtmDeviceType n=\"a\"></fdt:DtmDeviceType></fdt:DtmDeviceTypes></r>";
    // Only the second text's device-type elements are moved: they go after the last closing
    // device-type tag of the first text, inside its wrapper, and the second wrapper is dropped.
    dtm::SpliceDeviceTypes(
        merged, "<r><fdt:DtmDeviceTypes><fdt:DtmDeviceType n=\"b\"></fdt:DtmDeviceType></fdt:DtmDeviceTypes></r>");
    EXPECT_EQ(merged,
              "<r><fdt:DtmDeviceTypes><fdt:DtmDeviceType n=\"a\"></fdt:DtmDeviceType><fdt:DtmDeviceType "
              "n=\"b\"></fdt:DtmDeviceType></fdt:DtmDeviceTypes></r>");
}

// Two device types, so a merge must keep both and put any later family's elements after a2.
const std::u16string kDocA =
    u"<?xml?><fdt:Catalogue><fdt:DtmDeviceType n=\"a1\"></fdt:DtmDeviceType><fdt:DtmDeviceType n=\"a2\">"
    u"</fdt:DtmDeviceType></fdt:Catalogue>";
const std::u16string kDocB =
    u"<?xml?><fdt:Catalogue><fdt:DtmDeviceType n=\"b\"></fdt:DtmDeviceType></fdt:Catalogue>";

// With one family its document is returned unchanged, prolog included.
TEST_F(DtmTest, OneFamilysDocumentIsAnsweredUnchanged) {
    installRuntime().information = kDocA;
    auto dtm = makeDtm();
    BStr information;
    EXPECT_EQ(as<IDtmInformation>(dtm)->GetInformation(information.put()), S_OK);
    EXPECT_EQ(information.str(), kDocA);
}

TEST_F(DtmTest, LaterFamiliesDeviceTypesAreSplicedAfterTheLastClosingTag) {
    // Four families are registered. Other has a different Family value, NoInfo's business object
    // refuses IDtmInformation, and B answers S_FALSE. Only A and B end up in the merged text.
    installFamily(u"A", {{u"Family", u"QORS"}, {u"ProgId", u"A.BO"}});
    installFamily(u"Other", {{u"Family", u"OTHER"}, {u"ProgId", u"O.BO"}});
    installFamily(u"NoInfo", {{u"Family", u"QORS"}, {u"ProgId", u"N.BO"}});
    installFamily(u"B", {{u"Family", u"QORS"}, {u"ProgId", u"B.BO"}});
    auto& a = addBusinessClass(u"A.BO");
    a.information = kDocA;
    addBusinessClass(u"O.BO").information = u"<fdt:DtmDeviceType n=\"other\"></fdt:DtmDeviceType>";
    auto& n = addBusinessClass(u"N.BO");
    n.refused = {IDtmInformation::iid};
    auto& b = addBusinessClass(u"B.BO");
    b.information = kDocB;
    // S_FALSE still counts as an answer, since b's device type appears in the merged result.
    b.informationResult = S_FALSE;

    auto dtm = makeDtm();
    BStr information;
    EXPECT_EQ(as<IDtmInformation>(dtm)->GetInformation(information.put()), S_OK);
    EXPECT_EQ(information.str(),
              u"<?xml?><fdt:Catalogue><fdt:DtmDeviceType n=\"a1\"></fdt:DtmDeviceType><fdt:DtmDeviceType "
              u"n=\"a2\"></fdt:DtmDeviceType><fdt:DtmDeviceType n=\"b\"></fdt:DtmDeviceType></fdt:Catalogue>");
    // Each probe was told to go before it was dropped.
    EXPECT_EQ(a.count("PrepareForcedDestruction"), 1u);
    // NoInfo's object is created once even though it refuses IDtmInformation and adds nothing.
    EXPECT_EQ(n.created, 1);

    // A later failing family does not discard what was merged, and adds nothing to it.
    b.informationResult = E_ACCESSDENIED;
    // Only B fails now, so the result is A's document alone and the call still answers S_OK.
    EXPECT_EQ(as<IDtmInformation>(dtm)->GetInformation(information.put()), S_OK);
    EXPECT_EQ(information.str(), kDocA);
}

// When the first family fails, its text is not used as the base: the next family's document is
// used as the base and returned unchanged.
TEST_F(DtmTest, TheTextOfAFailedFamilyStaysOutOfTheCatalogue) {
    installFamily(u"A", {{u"Family", u"QORS"}, {u"ProgId", u"A.BO"}});
    installFamily(u"B", {{u"Family", u"QORS"}, {u"ProgId", u"B.BO"}});
    auto& a = addBusinessClass(u"A.BO");
    a.information = kDocA;
    a.informationResult = E_ACCESSDENIED;
    addBusinessClass(u"B.BO").information = kDocB;
    auto dtm = makeDtm();
    BStr information;
    EXPECT_EQ(as<IDtmInformation>(dtm)->GetInformation(information.put()), S_OK);
    EXPECT_EQ(information.str(), kDocB);
}

// When no family answers, the call returns the last failure, and the out is still an allocated
// empty string, not null.
TEST_F(DtmTest, WithoutAnAnsweringFamilyTheCatalogueFailsWithAnEmptyDocument) {
    auto& script = installRuntime();
    script.information = kDocB;
    script.informationResult = E_ACCESSDENIED;
    auto dtm = makeDtm();
    BStr information;
    EXPECT_EQ(as<IDtmInformation>(dtm)->GetInformation(information.put()), E_ACCESSDENIED);
    EXPECT_FALSE(information.is_null());
    EXPECT_EQ(information.str(), u"");
    RegResetForTesting();
    // After the registry reset no family is found at all, and the call fails with E_FAIL, again
    // with an empty string.
    EXPECT_EQ(as<IDtmInformation>(dtm)->GetInformation(information.put()), E_FAIL);
    EXPECT_FALSE(information.is_null());
    EXPECT_EQ(information.str(), u"");
    // The reset cleared the registry, so the server's registration is written back.
    ASSERT_EQ(DllRegisterServer(), S_OK);
}

// An empty document answered with S_OK counts as an answer, so the call succeeds even though the
// later family fails.
TEST_F(DtmTest, AFamilyAnsweringAnEmptyDocumentMakesAnEmptyCatalogue) {
    installRuntime();  // answers S_OK with an empty document
    installFamily(u"Failing", {{u"Family", u"QORS"}, {u"ProgId", u"F.BO"}});
    addBusinessClass(u"F.BO").informationResult = E_ACCESSDENIED;
    auto dtm = makeDtm();
    BStr information;
    EXPECT_EQ(as<IDtmInformation>(dtm)->GetInformation(information.put()), S_OK);
    EXPECT_FALSE(information.is_null());
    EXPECT_EQ(information.str(), u"");
}

// Building the catalogue creates a probe object per family but afterwards leaves the earlier inner
// object, class name and sub-device type in place.
TEST_F(DtmTest, TheCatalogueRestoresTheWorkingInnerObject) {
    auto& script = installRuntime();
    script.information = kDocB;
    installFamily(u"Probe", {{u"Family", u"QORS"}, {u"ProgId", u"P.BO"}});
    auto& probe = addBusinessClass(u"P.BO");
    probe.environmentResult = VARIANT_FALSE;  // would block the working object if kept
    auto container = rt::CreateFrameContainer(std::make_shared<rt::ContainerScript>());
    auto dtm = makeDtm();
    VARIANT_BOOL out = VARIANT_FALSE;
    ASSERT_EQ(as<IDtm>(dtm)->Environment(BStr(u"tag").get(), container.get(), &out), S_OK);
    ASSERT_EQ(initNew(dtm, u"Tulo"), S_OK);
    BStr information;
    EXPECT_EQ(as<IDtmInformation>(dtm)->GetInformation(information.put()), S_OK);
    // The probe gets Environment once during the catalogue walk. Its VARIANT_FALSE answer would
    // have blocked forwarding if the probe had replaced the working object.
    EXPECT_EQ(probe.count("Environment"), 1u);  // the probe offers IInternalFDT12Util
    // Config still reaches the working inner object, so the probe did not replace it.
    EXPECT_EQ(as<IDtm>(dtm)->Config(nullptr, &out), S_OK);
    EXPECT_EQ(out, VARIANT_TRUE);
    EXPECT_EQ(script.count("Config"), 1u);
    EXPECT_EQ(fdtClassName(dtm), u"QORS.BO");
    BStr sub;
    dtm->get_SubDeviceType(sub.put());
    EXPECT_EQ(sub.str(), u"Tulo");
}

// ---------------------------------------------------------------------------
// CExternalPropertyBag
// ---------------------------------------------------------------------------

TEST_F(DtmTest, ExternalPropertyBagWithoutPersistenceObjectFailsEverything) {
    ComPtr<IPropertyBag> bag;
    // No adapter is installed, so the bag has no persistence object behind it.
    ASSERT_EQ(dtm::CreateCExternalPropertyBag(nullptr, IPropertyBag::iid, bag.put_void()), S_OK);
    Variant v = Variant::i4(1);
    EXPECT_EQ(bag->Write(u"x", &v), E_FAIL);
    EXPECT_EQ(bag->Read(u"x", &v, nullptr), E_FAIL);
    // The same failure holds for the bag's IInternalFDT12Util side.
    EXPECT_EQ(bag.query<IInternalFDT12Util>()->GetPersistentData(&v), E_FAIL);
}

TEST_F(DtmTest, ExternalPropertyBagPassesPropertiesToThePersistenceObject) {
    auto& adapter = installAdapter();
    ComPtr<IPropertyBag> bag;
    ASSERT_EQ(dtm::CreateCExternalPropertyBag(nullptr, IPropertyBag::iid, bag.put_void()), S_OK);
    Variant v = Variant::i4(42);
    EXPECT_EQ(bag->Write(u"Level", &v), S_OK);
    ASSERT_EQ(adapter.calls.size(), 1u);
    // The variant reaches the adapter as a type tag plus its value, here I4:42.
    EXPECT_EQ(adapter.calls[0].args, (std::vector<std::u16string>{u"Level", u"I4:42"}));
    // A null value is refused with E_FAIL.
    EXPECT_EQ(bag->Write(u"Level", nullptr), E_FAIL);

    Variant read;
    read.vt = VT_I2;
    // The caller's requested type, VT_I2, is passed to the adapter, but the value comes back as
    // the adapter stored it, VT_I4 42, with no conversion.
    EXPECT_EQ(bag->Read(u"Level", &read, nullptr), S_OK);
    EXPECT_EQ(adapter.receivedTypes, std::vector<VARTYPE>{VT_I2});
    EXPECT_EQ(read.vt, VT_I4);
    EXPECT_EQ(read.lVal, 42);

    Variant data;
    auto util = bag.query<IInternalFDT12Util>();
    ASSERT_EQ(util->GetPersistentData(&data), S_OK);
    // Persistent data comes back as a variant holding a byte array.
    EXPECT_TRUE(ByteArrayElements(data, nullptr));
    adapter.offersUtil = false;
    // Whether the adapter offers the utility interface is checked on each call, so the interface
    // pointer taken earlier now fails with E_FAIL.
    EXPECT_EQ(util->SetPersistentData(data), E_FAIL);
}

// ---------------------------------------------------------------------------
// The COM server
// ---------------------------------------------------------------------------

std::u16string readValue(const std::u16string& key, const OLECHAR* name = nullptr) {
    HKEY h = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return u"<none>";
    char16_t buffer[512] = {};
    // The byte count leaves the last character of the zeroed buffer untouched, so the string
    // always ends there even if the stored value has no terminator.
    DWORD bytes = sizeof buffer - 2;
    const LONG e = RegQueryValueExW(h, name, nullptr, nullptr, reinterpret_cast<std::uint8_t*>(buffer), &bytes);
    RegCloseKey(h);
    if (e != ERROR_SUCCESS) return u"<none>";
    return std::u16string(buffer);
}

// Lists the subkeys of an HKEY_CLASSES_ROOT key in enumeration order. A missing key gives an empty
// list.
std::vector<std::u16string> subkeys(const std::u16string& key) {
    std::vector<std::u16string> names;
    HKEY h = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, key.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return names;
    for (DWORD i = 0;; ++i) {
        char16_t name[256];
        DWORD chars = 256;
        // Enumeration stops at the first failure, which is normally the end of the list. chars
        // then holds the name length without its terminator.
        if (RegEnumKeyExW(h, i, name, &chars, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        names.emplace_back(name, chars);
    }
    RegCloseKey(h);
    return names;
}

// Registration is checked through the raw registry text, so every value, including the letter case
// of each CLSID string, must match exactly.
TEST_F(DtmTest, RegistrationWritesBothClassesTheirCategoriesAndTheTypeLibrary) {
    const std::u16string bo = u"CLSID\\{C0432871-BF26-4A6D-B45B-68ED8FE4AFDD}";
    const std::u16string bag = u"CLSID\\{4D7B8FF5-902D-4FFD-ACCC-3B5D95DE688A}";
    EXPECT_EQ(readValue(bo), u"CFDT12BO-Klasse");
    EXPECT_EQ(readValue(bo + u"\\ProgID"), u"KVXHQORSFDT12Main.CFDT12BO.1");
    EXPECT_EQ(readValue(bo + u"\\VersionIndependentProgID"), u"KVXHQORSFDT12Main.CFDT12BO");
    EXPECT_EQ(readValue(bo + u"\\InprocServer32", u"ThreadingModel"), u"Apartment");
    EXPECT_EQ(readValue(bo + u"\\InprocServer32"), dtm::LibraryFilePath());
    EXPECT_EQ(subkeys(bo + u"\\Implemented Categories"),
              (std::vector<std::u16string>{u"{036D1490-387B-11D4-86E1-00E0987270B9}",
                                           u"{036D1491-387B-11D4-86E1-00E0987270B9}",
                                           u"{036D1498-387B-11D4-86E1-00E0987270B9}"}));
    // The class key must not carry a TypeLib subkey, even though the type library is registered on
    // its own below.
    EXPECT_EQ(readValue(bo + u"\\TypeLib"), u"<none>");
    EXPECT_EQ(readValue(u"KVXHQORSFDT12Main.CFDT12BO\\CLSID"), u"{c0432871-bf26-4a6d-b45b-68ed8fe4afdd}");
    EXPECT_EQ(readValue(u"KVXHQORSFDT12Main.CFDT12BO.1"), u"CFDT12BO-Klasse");
    EXPECT_EQ(readValue(bag), u"ExternalPropertyBag Class");
    EXPECT_EQ(readValue(u"KVXHQORSFDT12Main.ExternalPropertyBag.1\\CLSID"), u"{4D7B8FF5-902D-4FFD-ACCC-3B5D95DE688A}");
    // The property bag class registers no implemented categories.
    EXPECT_EQ(subkeys(bag + u"\\Implemented Categories"), std::vector<std::u16string>{});
    EXPECT_EQ(readValue(u"TypeLib\\{5EE00363-6BA8-401A-97E3-C9DDA3FF73A6}\\1.0"), u"KVXHQORSFDT12Main 1.0 Typbibliothek");
    EXPECT_EQ(readValue(u"TypeLib\\{5EE00363-6BA8-401A-97E3-C9DDA3FF73A6}\\1.0\\409\\win32"), dtm::LibraryFilePath());

    // Unregistering removes both classes, all four ProgIDs and the type library version.
    EXPECT_EQ(DllUnregisterServer(), S_OK);
    EXPECT_EQ(readValue(bo), u"<none>");
    EXPECT_EQ(readValue(bag), u"<none>");
    for (const auto* progId : {u"KVXHQORSFDT12Main.CFDT12BO", u"KVXHQORSFDT12Main.CFDT12BO.1",
                               u"KVXHQORSFDT12Main.ExternalPropertyBag", u"KVXHQORSFDT12Main.ExternalPropertyBag.1"})
        EXPECT_EQ(readValue(progId), u"<none>");
    EXPECT_EQ(readValue(u"TypeLib\\{5EE00363-6BA8-401A-97E3-C9DDA3FF73A6}\\1.0"), u"<none>");
    // The shared CLSID root must survive. Only the server's own keys are removed.
    HKEY clsid = nullptr;
    EXPECT_EQ(RegOpenKeyExW(HKEY_CLASSES_ROOT, u"CLSID", 0, KEY_READ, &clsid), ERROR_SUCCESS);
    RegCloseKey(clsid);
}

TEST_F(DtmTest, ClassObjectsCreateTheTwoClassesAndHoldTheModule) {
    ComPtr<IClassFactory> factory;
    // Asking for the type library's ID as a class is refused. Only the two class IDs have
    // factories.
    EXPECT_EQ(DllGetClassObject(LIBID_KVXHQORSFDT12MAINLib, IClassFactory::iid, factory.put_void()),
              CLASS_E_CLASSNOTAVAILABLE);
    ASSERT_EQ(DllGetClassObject(CLSID_CFDT12BO, IClassFactory::iid, factory.put_void()), S_OK);
    // Holding a factory does not keep the module loaded, but a live object does, and so does a
    // server lock until it is undone.
    EXPECT_EQ(DllCanUnloadNow(), S_OK);
    ComPtr<IDtm> idtm;
    ASSERT_EQ(factory->CreateInstance(nullptr, IDtm::iid, idtm.put_void()), S_OK);
    EXPECT_EQ(DllCanUnloadNow(), S_FALSE);
    idtm = nullptr;
    EXPECT_EQ(DllCanUnloadNow(), S_OK);
    factory->LockServer(1);
    EXPECT_EQ(DllCanUnloadNow(), S_FALSE);
    factory->LockServer(0);
    EXPECT_EQ(DllCanUnloadNow(), S_OK);
}

// A class whose constructor raises something other than an allocation failure.
struct UnbuildableModule {
    // Object counter for the test class's module, which must be back at 0 after the failed
    // construction.
    static std::atomic<long>& objects() {
        static std::atomic<long> count{0};
        return count;
    }
};
struct Unbuildable final : ComObject<UnbuildableModule, IPersist> {
    Unbuildable() { throw std::runtime_error("cannot be built"); }
    HRESULT GetClassID(CLSID*) override { return E_NOTIMPL; }
};

TEST(ObjectCreationTest, AnyExceptionFromAConstructorBecomesAFailure) {
    // The out starts as a non-null value, its own address, so the test can see that a failed
    // creation writes null.
    IUnknown* object = reinterpret_cast<IUnknown*>(&object);
    EXPECT_EQ(CreateComObject<Unbuildable>(nullptr, IUnknown::iid, reinterpret_cast<void**>(&object)), E_FAIL);
    EXPECT_EQ(object, nullptr);
    // No object stays counted after the constructor threw.
    EXPECT_EQ(UnbuildableModule::objects(), 0);
}

TEST_F(DtmTest, BothClassesCanBeCreatedInsideAnAggregate) {
    // Both class factories must support aggregation in the same way.
    for (const CLSID* clsid : {&CLSID_CFDT12BO, &CLSID_CExternalPropertyBag}) {
        ComPtr<IClassFactory> factory;
        ASSERT_EQ(DllGetClassObject(*clsid, IClassFactory::iid, factory.put_void()), S_OK);
        Aggregate outer;
        ComPtr<IDispatch> refused;
        // Inside an aggregate only the non-delegating IUnknown may be asked for.
        EXPECT_EQ(factory->CreateInstance(&outer, IDispatch::iid, refused.put_void()), CLASS_E_NOAGGREGATION);
        ASSERT_EQ(factory->CreateInstance(&outer, IUnknown::iid, outer.inner.put_void()), S_OK);
        ASSERT_TRUE(outer.inner);
        // The inner object's non-delegating IUnknown does not add a reference to the outer object.
        EXPECT_EQ(outer.refs, 1u) << "creation does not hold the outer object";

        ComPtr<IDispatch> part;
        ASSERT_EQ(outer.QueryInterface(IDispatch::iid, part.put_void()), S_OK);
        EXPECT_EQ(outer.refs, 2u) << "the part's references count on the outer object";
        ComPtr<IUnknown> identity;
        ASSERT_EQ(part->QueryInterface(IUnknown::iid, identity.put_void()), S_OK);
        EXPECT_EQ(identity.get(), static_cast<IUnknown*>(&outer)) << "the part answers with the outer identity";
        identity = nullptr;
        part = nullptr;
        EXPECT_EQ(outer.refs, 1u);
        EXPECT_EQ(DllCanUnloadNow(), S_FALSE);
        // When the last reference to the inner object goes, the object is destroyed and the module
        // can unload again.
        outer.inner = nullptr;  // the outer object drops the part: it is destroyed
        EXPECT_EQ(DllCanUnloadNow(), S_OK);
    }
}

}  // namespace
}  // namespace dtm_test
