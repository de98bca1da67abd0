# Runs JOURNEY, a script or a folder of scripts, through PLAYTEST on a fresh save in DATA.
set(scripts ${JOURNEY})
if(IS_DIRECTORY ${JOURNEY})
    file(GLOB scripts ${JOURNEY}/*.txt)
endif()

file(REMOVE_RECURSE ${DATA})
foreach(script ${scripts})
    execute_process(COMMAND ${PLAYTEST} --no-draw --lang en --data ${DATA} ${script} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
