# The typed message, the typed header values, the message envelope and the UDP address reply.
tavo_fuzz(fuzz_typed_message SOURCE ${CMAKE_CURRENT_LIST_DIR}/TypedMessageFuzz.cpp DEPS tavo_base)
tavo_fuzz(fuzz_header_values SOURCE ${CMAKE_CURRENT_LIST_DIR}/HeaderValuesFuzz.cpp DEPS tavo_base)
tavo_fuzz(fuzz_envelope SOURCE ${CMAKE_CURRENT_LIST_DIR}/EnvelopeFuzz.cpp DEPS tavo_base)
tavo_fuzz(fuzz_udp_reply SOURCE ${CMAKE_CURRENT_LIST_DIR}/UdpReplyFuzz.cpp DEPS tavo_base)
