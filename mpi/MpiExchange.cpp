// Pairwise trades: in step k every process sends to rank + k and receives
// from rank - k, first the sizes, then the bytes in pieces that fit MPI's
// int counts, so that a trade of any size goes through and no process holds
// more than its own outgoing and incoming bytes.
#include "MpiExchange.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

constexpr size_t Piece = size_t(1) << 30;  // bytes a message, well under INT_MAX

}  // namespace

MpiExchange::MpiExchange(MPI_Comm world) : FWorld(world)
{
    MPI_Comm_rank(FWorld, &FRank);
    MPI_Comm_size(FWorld, &FRanks);
}

void MpiExchange::Trade(const std::vector<std::vector<unsigned char>>& out, std::vector<unsigned char>& in)
{
    in.clear();
    for (int step = 1; step < FRanks; ++step) {
        const int to = (FRank + step) % FRanks, from = (FRank - step + FRanks) % FRanks;
        const std::vector<unsigned char>& sending = out[size_t(to)];
        uint64_t sendSize = sending.size(), receiveSize = 0;
        MPI_Sendrecv(&sendSize, 1, MPI_UINT64_T, to, 0, &receiveSize, 1, MPI_UINT64_T, from, 0, FWorld,
                     MPI_STATUS_IGNORE);
        const size_t at = in.size();
        in.resize(at + size_t(receiveSize));
        // Each side's pieces follow from its own size: a piece a gigabyte.
        std::vector<MPI_Request> requests;
        for (uint64_t done = 0; done < receiveSize; done += Piece) {
            requests.emplace_back();
            MPI_Irecv(in.data() + at + done, int(std::min<uint64_t>(Piece, receiveSize - done)), MPI_BYTE, from, 1,
                      FWorld, &requests.back());
        }
        for (uint64_t done = 0; done < sendSize; done += Piece) {
            requests.emplace_back();
            MPI_Isend(sending.data() + done, int(std::min<uint64_t>(Piece, sendSize - done)), MPI_BYTE, to, 1, FWorld,
                      &requests.back());
        }
        MPI_Waitall(int(requests.size()), requests.data(), MPI_STATUSES_IGNORE);
    }
}

std::vector<TourCount> MpiExchange::Gather(TourCount value)
{
    std::vector<TourCount> all(static_cast<size_t>(FRanks));
    MPI_Allgather(&value, int(sizeof value), MPI_BYTE, all.data(), int(sizeof value), MPI_BYTE, FWorld);
    return all;
}
