// The check of a record and its two readers, in that order.
#include "files/project_reading.h"

#include "files/nonfinite_project_value.h"
#include "files/project_model_reader.h"
#include "files/project_record_check.h"
#include "files/project_steel_reader.h"
#include "platform/messages.h"

bool Read_project(const Project_record& record)
{
    if (const auto refused = Refused_project_part(record)) {
        // 9: the run-time error of an index out of range, which such a field once raised.
        const char* reader_message =
            *refused == Project_part::model ? unreadable_project_text : "Error to Open_NS , please retry. Error =9";
        // A retry cannot mend a value that is no number: the user is told which one it is.
        Show_message(Nonfinite_value_message(record, *refused).value_or(reader_message), "", Msg_icon::warning);
        return false;
    }
    Read_project_model_part(record);
    Read_project_steel_part(record);
    return true;
}
