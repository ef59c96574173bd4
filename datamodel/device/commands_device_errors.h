// The device's own response-code sets (DeviceErrorSet). A device command lists code 0 and
// then one of these runs, in ascending code order. Every code is a data-entry error with an
// English text and a Russian segment; code 0 keeps its standard four-language text.
#pragma once

#include "core/command_scheme.h"

#include <array>

namespace dm::DeviceErrorSet {

using enum hart::ResponseCodeType;

// E1: write_info_gas, compute_left_sensor_resource, write_lamp_state, write_thresholds.
inline constexpr std::array<ResponseEntry, 1> E1 = {{
    {1, ResponseDataEntryError, u"Error|ru|Ошибка"},
}};

// E2: write_service_variables, resetTimer.
inline constexpr std::array<ResponseEntry, 2> E2 = {{
    {1, ResponseDataEntryError, u"Error|ru|Ошибка"},
    {2, ResponseDataEntryError, u"Invalid Identifier|ru|Неверный идентификатор"},
}};

// E15: authorize, read_device_state. Codes 2 and 15 share one text, as do 12 and 13.
inline constexpr std::array<ResponseEntry, 15> E15 = {{
    {1, ResponseDataEntryError, u"Buffer overload|ru|Переполнение входного буфера"},
    {2, ResponseDataEntryError, u"Not Used|ru|Не используется"},
    {3, ResponseDataEntryError, u"Checksum error|ru|Ошибка контрольной суммы"},
    {4, ResponseDataEntryError, u"Frame error|ru|Ошибка фрейма"},
    {5, ResponseDataEntryError, u"Input register overload|ru|Переполнение входного регистра"},
    {6, ResponseDataEntryError, u"Parity error|ru|Ошибка четности"},
    {7, ResponseDataEntryError, u"Erro type (connection error 1)|ru|Тип ошибки (1 ошибка связи)"},
    {8, ResponseDataEntryError, u"PV out of range|ru|Первичная переменная вышла за диапазон"},
    {9, ResponseDataEntryError, u"PV error|ru|Ошибка первичной переменной"},
    {10, ResponseDataEntryError, u"Saturation flag|ru|насыщение"},
    {11, ResponseDataEntryError, u"Fixed current mode, maintenance|ru|Режим фиксированного тока, сервисный режим"},
    {12, ResponseDataEntryError, u"Reserve|ru|Резерв"},
    {13, ResponseDataEntryError, u"Reserve|ru|Резерв"},
    {14, ResponseDataEntryError, u"Configuration Changed Flag|ru|изменение конфигурации"},
    {15, ResponseDataEntryError, u"Not Used|ru|Не используется"},
}};

}  // namespace dm::DeviceErrorSet
