// The descriptions of the service and calibration methods.
#include "service_fixture.h"

namespace service_test {
namespace {

using AttributesTest = ServiceTest;

// Each method is described on its own, and only the puts on MethodItem are kept, as member and
// first argument. Both logins put their validity twice before the label.
TEST_F(AttributesTest, EachMethodPutsExactlyItsAttributes) {
    const std::vector<std::pair<std::u16string, Lines>> expected = {
        {u"activate_service_menu",
         {"put_Validity True", "put_Validity True", "put_Label \"Service Menu|ru|Сервисное меню\""}},
        {u"activate_calibration_menu",
         {"put_Validity True", "put_Validity True", "put_Label \"Calibration|ru|Калибровка\""}},
        {u"exitFromServiceMode", {"put_Label \"Aborting_Return_to_Normal\""}},
        {u"zero_trim", {"put_Label \"Zero Calibration|ru|Калибровка нуля\""}},
        {u"range_trim", {"put_Label \"Range Calibration|ru|Калибровка диапазона\""}},
        {u"calibrate4mA", {"put_Label \"Calibration 4mA|ru|Калибровка 4mA\""}},
        {u"calibrate20mA", {"put_Label \"Calibration 20mA|ru|Калибровка 20mA\""}},
        {u"set_current", {"put_Label \"Set Current Output|ru|Установка токовой петли\""}},
    };
    for (const auto& [name, puts] : expected) {
        // Clears the trace so one method's puts do not carry over to the next.
        rt::trace().clear();
        ASSERT_EQ(S_OK, session->describe(hart::ItemKindMethod, name));
        Lines made;
        for (const auto& c : rt::trace().calls())
            if (c.kind == "MethodItem") made.push_back(c.member + " " + c.args.at(0));
        EXPECT_EQ(puts, made) << rt::utf8(name);
    }
}

}  // namespace
}  // namespace service_test
