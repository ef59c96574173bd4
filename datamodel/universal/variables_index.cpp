// Index variables: device-variable codes whose valid values are the element indices of
// the reference array transmitter_variables, read through Kernel at every description.
#include "core/item_functions.h"
#include "core/variable_scheme.h"

namespace dm {

using namespace hart;

// Device variable codes 1 through 8 are described identically. Each sets only ClassLocal and an
// Index type over transmitter_variables, with no label, help, handling or actions.
VariableItemPtr VarAttrs_device_variable_code_1(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    // The class is ClassLocal alone, without ClassHart. This separates the eight plain codes from
    // the four dynamic-variable codes further down.
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassLocal})
        .type(Index{.array = u"transmitter_variables"});
    return Obj;
}

// This is the same description as device_variable_code_1; the two functions differ only by name.
VariableItemPtr VarAttrs_device_variable_code_2(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    // The class is ClassLocal, and the type indexes the same transmitter_variables array as every
    // other code in this file.
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassLocal})
        .type(Index{.array = u"transmitter_variables"});
    return Obj;
}

// This is identical to codes 1 and 2. All eight share one reference array, so each of them has the
// same set of valid values.
VariableItemPtr VarAttrs_device_variable_code_3(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassLocal})
        .type(Index{.array = u"transmitter_variables"});
    return Obj;
}

// This is a plain code like the ones above: no texts, no handling and no post-edit action.
VariableItemPtr VarAttrs_device_variable_code_4(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassLocal})
        .type(Index{.array = u"transmitter_variables"});
    return Obj;
}

// This is the same Index type and class as the other plain codes.
VariableItemPtr VarAttrs_device_variable_code_5(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassLocal})
        .type(Index{.array = u"transmitter_variables"});
    return Obj;
}

// This is identical to device_variable_code_1 apart from the function name.
VariableItemPtr VarAttrs_device_variable_code_6(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassLocal})
        .type(Index{.array = u"transmitter_variables"});
    return Obj;
}

// This is one more plain code over transmitter_variables, with class ClassLocal only.
VariableItemPtr VarAttrs_device_variable_code_7(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassLocal})
        .type(Index{.array = u"transmitter_variables"});
    return Obj;
}

// This is the last of the eight plain codes, and it is unchanged from the first.
VariableItemPtr VarAttrs_device_variable_code_8(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    describeVariable(Kernel, ComponentModel, Obj)
        .classes({ClassLocal})
        .type(Index{.array = u"transmitter_variables"});
    return Obj;
}

// The four dynamic-variable codes name the method warning_message as their post-edit action.
VariableItemPtr VarAttrs_primary_variable_code(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                               VariableItemPtr& Obj) {
    // Unlike the eight plain codes, this one has a label, a help text and ClassHart. It sets no
    // handling. The label has a kt variant, but the help text stops at German.
    describeVariable(Kernel, ComponentModel, Obj)
        .help(u"Primary Index into Dynamic Variables Array- An index location, that indicates which Field Device "
              u"dynamic variable has been mapped into the Primary Variable dynamic variable."
              u"|fr|Index primaire de groupe de variables dynamiques- Index indiquant ? quelle variable dynamique "
              u"d'instrument correspond la variable dynamique primaire."
              u"|de|Erster Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche "
              u"dynamische Variable eines Feldger?tes eingetragen wurde als erste dynamische Variable.")
        .label(u"PV is" u"|fr|VP est" u"|de|PV ist" u"|kt|.b.PV.e.ha")
        .classes({ClassHart})
        .type(Index{.array = u"transmitter_variables"})
        .actions(ActionList::PostEdit, u"warning_message");
    return Obj;
}

// This has the same shape as primary_variable_code. Only the help and label texts differ.
VariableItemPtr VarAttrs_secondary_variable_code(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                 VariableItemPtr& Obj) {
    // The index points into the same transmitter_variables array as the primary code. So PV and SV
    // choose from one set of candidate values, and each uses the same post-edit method.
    describeVariable(Kernel, ComponentModel, Obj)
        .help(u"Secondary Index into Dynamic Variables Array- An index location, that indicates which Field "
              u"Device dynamic variable has been mapped into the Secondary Variable dynamic variable."
              u"|fr|Index secondaire de groupe de variables dynamiques- Index indiquant ? quelle variable "
              u"dynamique d'instrument correspond la variable dynamique secondaire."
              u"|de|Zweiter Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche "
              u"dynamische Variable eines Feldger?tes eingetragen wurde als zweite dynamische Variable.")
        .label(u"SV is" u"|fr|Var 2 est" u"|de|SV ist" u"|kt|.b.SV.e.ha")
        .classes({ClassHart})
        .type(Index{.array = u"transmitter_variables"})
        .actions(ActionList::PostEdit, u"warning_message");
    return Obj;
}

// This has the same shape as the primary and secondary codes, with the tertiary texts.
VariableItemPtr VarAttrs_tertiary_variable_code(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                VariableItemPtr& Obj) {
    // The class is ClassHart and the type is an Index over transmitter_variables. Like the other
    // three dynamic codes, it carries no handling.
    describeVariable(Kernel, ComponentModel, Obj)
        .help(u"Tertiary Index into Dynamic Variables Array- An index location, that indicates which Field Device "
              u"dynamic variable has been mapped into the Tertiary Variable dynamic variable."
              u"|fr|Index tertiaire de groupe de variables dynamiques- Index indiquant ? quelle variable dynamique "
              u"d'instrument correspond la variable dynamique tertiaire."
              u"|de|Dritter Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche "
              u"dynamische Variable eines Feldger?tes eingetragen wurde als dritte dynamische Variable.")
        .label(u"TV is" u"|fr|Var 3 est" u"|de|TV ist" u"|kt|.b.TV.e.ha")
        .classes({ClassHart})
        .type(Index{.array = u"transmitter_variables"})
        .actions(ActionList::PostEdit, u"warning_message");
    return Obj;
}

// This is the fourth and last of the dynamic-variable codes. Its structure matches the other
// three.
VariableItemPtr VarAttrs_fourth_variable_code(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                              VariableItemPtr& Obj) {
    // Only the texts change from the tertiary code. The Index type, the ClassHart class and the
    // PostEdit action are repeated unchanged.
    describeVariable(Kernel, ComponentModel, Obj)
        .help(u"Fourth Index into Dynamic Variables Array- An index location, that indicates which Field Device "
              u"dynamic variable has been mapped into the Fourth Variable dynamic variable."
              u"|fr|Index quatri?me de groupe de variables dynamiques- Index indiquant ? quelle variable dynamique "
              u"d'instrument correspond la variable dynamique quatri?me."
              u"|de|Vierter Index in der Aufstellung dynamischer Variablen- ein Indexort, der anzeigt welche "
              u"dynamische Variable eines Feldger?tes eingetragen wurde als vierte dynamische Variable.")
        .label(u"4V is" u"|fr|Var 4 est" u"|de|4V ist" u"|kt|4.b.V.e.ha")
        .classes({ClassHart})
        .type(Index{.array = u"transmitter_variables"})
        .actions(ActionList::PostEdit, u"warning_message");
    return Obj;
}

// No label and no action; its class flags follow the valid values.
VariableItemPtr VarAttrs_transmitter_variable_code(const KernelPtr& Kernel, const ComponentModelPtr& ComponentModel,
                                                   VariableItemPtr& Obj) {
    // The help carries English, French and German parts only. Its ClassLocal class groups it with
    // the eight plain codes rather than with the four ClassHart dynamic codes.
    describeVariable(Kernel, ComponentModel, Obj)
        .help(u"Index into Dynamic Variables Array- An index that identifies a Field Device Variable that is "
              u"dynamic with respect to time, with no user input."
              u"|fr|Index de groupe de variables dynamiques- Index identifiant une variable d'instrument qui varie "
              u"en fonction du temps sans intervention de l'utilisateur."
              u"|de|Index in Aufstellung dynamischer Variablen- ein Index zur Identifizierung einer Feldger?te "
              u"Variablen, die ohne Zutun des Bedieners sich ?ndern kann.")
        .type(Index{.array = u"transmitter_variables"})
        .classes({ClassLocal});
    return Obj;
}

}  // namespace dm
